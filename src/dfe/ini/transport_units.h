// The transport and cargo units in which the goods of a document travel, each followed by its seals. The sections
// carry the numbers of the document around them: [infUnidTransp001002] is the second vehicle of document 1.
#pragma once

#include <vector>

#include "dfe/ini/binder.h"
#include "dfe/model/transport_units.h"

namespace zarvo::dfe::ini {

/// `rule` says what the writer does with a unit whose section another document of the same number has written.
void BindCargoUnits(Binder& x, std::vector<TinfUnidCargaCollectionItem>& units, const ListRule& rule = {});
/// Each with the cargo units inside it.
void BindTransportUnits(Binder& x, std::vector<TinfUnidTranspCollectionItem>& units, const ListRule& rule = {});

}  // namespace zarvo::dfe::ini
