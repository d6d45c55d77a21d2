// How the signer and the validator read a document, and how they word libxml2's errors.
#pragma once

#include <string>
#include <string_view>

#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe {

/// A malformed text gives an empty document, and the reason in `MsgErro`.
TZUZeXmlDocument ParseInput(std::string_view text, std::string& MsgErro);

/// Adds " --> code - message" when libxml2 has had an error on this thread since the last `ParseInput`.
std::string WithErrorDetail(std::string_view text);

}  // namespace zarvo::dfe
