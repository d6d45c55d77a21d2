// What the INI form of every family's batch has: the lot number, and a section EVENTOnnn with the head of each event.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dfe/events/event.h"
#include "dfe/ini/section.h"

namespace zarvo::dfe {

std::int64_t ReadLotNumber(const TMemIniFile& ini, std::string_view section = "EVENTO");

/// Up to the first that has no access key.
std::vector<IniSection> EventSections(const TMemIniFile& ini, const EventFamily& family);

void ReadEventHead(const IniSection& section, EventHead& head, const EventFamily& family,
                   std::string_view author_key = "CNPJ");

}  // namespace zarvo::dfe
