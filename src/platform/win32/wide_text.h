// Between our UTF-8 and the UTF-16 of Windows' own functions. Damaged characters become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::platform {

std::wstring ToWide(std::string_view utf8);
std::string FromWide(std::wstring_view wide);

/// The same for a Windows code page, such as `CP_ACP`.
std::wstring ToWide(std::string_view text, unsigned code_page);
std::string FromWide(std::wstring_view wide, unsigned code_page);

}  // namespace zarvo::platform
