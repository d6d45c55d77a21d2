// What the readers of the authorities' answers have in common.
#pragma once

#include <functional>
#include <string_view>

#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe {

/// Parses an answer and hands its root, whatever that is called, to `read`. False for a text that is empty or
/// malformed, and when `read` raises: what it had stored by then stays.
bool ReadAnswer(std::string_view text, const std::function<void(TZUZeXmlNode root)>& read);

}  // namespace zarvo::dfe
