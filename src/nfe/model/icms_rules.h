// Which group an item's ICMS is written in where its situation alone does not tell.
#pragma once

#include "nfe/model/taxes.h"

namespace zarvo::nfe {

/// The situation whose group the ICMS is written in. A CST 10 or 90 that names the state owed the substitution, or
/// the share of the own operation, is shared between two states: CST 10 and 90 of the group `ICMSPart`.
TCSTIcms SituationOfGroup(const TICMS& icms);

}  // namespace zarvo::nfe
