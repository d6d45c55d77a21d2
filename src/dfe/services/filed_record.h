// Where a key's record lies. A document is filed in the folder of the day of its first saving, which may be any day
// from that of its issue on: a note filled before midnight and sent after it, or one dated back. Every file of the key
// is found there, whatever the month in which it is looked for, so that each key has one record, and its events lie
// beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dfe/config/file_settings.h"

namespace zarvo::dfe {

class Component;

/// The first day of the month of issue that `key` gives; zero when it gives none.
DateTime IssueMonthOf(std::string_view key);

/// The document file of `key` in the document folders of `origin` (its issuer) and `model`: the one text of it that was
/// saved, in the folder of any day from the month of issue that the key gives to today; else the text that went
/// out, where its mark says; else the path that its record would take beside the key's file of events, in one of those
/// folders. None when no file of the key lies anywhere.
std::optional<std::string> FiledFileOf(Component& owner, std::string_view key, const FileOrigin& origin,
                                       std::optional<std::string_view> model);

/// The same for a key alone, in the folders of the issuer and the model that the key gives.
std::optional<std::string> FiledFileOf(Component& owner, std::string_view key);

}  // namespace zarvo::dfe
