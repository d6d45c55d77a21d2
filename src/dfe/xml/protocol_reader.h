// Reads a protocol out of a parsed answer or wrapper.
#pragma once

#include <string_view>

#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/protocol.h"

namespace zarvo::dfe {

/// Fills all but `Id` from the `infProt` of `element`, the family's protocol element; `family` is as in "protMDFe".
/// The authority's message is taken from an `infFisco` inside `infProt`, else from one beside it, else from `infProt`
/// itself. False, and nothing changed, when there is no `infProt`.
bool ReadProtocol(TZUZeXmlNode element, std::string_view family, TProtDFe& protocol);

}  // namespace zarvo::dfe
