/*
 * Converts text between a code page and UTF-16, with UTF-8 as the default; empty input gives an
 * empty string.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace zarvo::platform {

std::wstring ToWide(std::string_view utf8) { return ToWide(utf8, CP_UTF8); }

std::string FromWide(std::wstring_view wide) { return FromWide(wide, CP_UTF8); }

std::wstring ToWide(std::string_view text, unsigned code_page) {
  const int size = static_cast<int>(text.size());
  // One call is enough, as UTF-16 needs no more units than UTF-8 has bytes: "ação" is 6 bytes and
  // 4 units.
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), size));
  return wide;
}

std::string FromWide(std::wstring_view wide, unsigned code_page) {
  const auto convert = [&](char* buffer, int capacity) {
    return WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), buffer, capacity, nullptr,
                               nullptr);
  };
  // The first call measures, as one unit can take up to three bytes in UTF-8.
  std::string text(convert(nullptr, 0), '\0');
  convert(text.data(), static_cast<int>(text.size()));
  return text;
}

}  // namespace zarvo::platform
