// The text that a library holds for its host, from one export's return until the next.
#pragma once

#include <string_view>

namespace zarvo::abi {

/// Keeps the text as UTF-16, in place of the previous one.
const char16_t* Answer(std::string_view text);

/// For the few exports that answer in the host's 8-bit code page.
const char* AnsiAnswer(std::string_view text);

}  // namespace zarvo::abi
