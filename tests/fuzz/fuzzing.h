// What the fuzzing targets share. A reader may refuse a hostile text only by raising EZUZeException: anything else
// that escapes, and every crash, leak or sanitizer report, is a fault.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/text.h"

namespace zarvo::fuzz {

/// The readers of the INI target, picked by an input's first byte; the seeds begin with theirs.
enum IniReader : std::uint8_t { kNFeIni, kCTeIni, kMDFeIni, kNFeEventIni, kNFeLetterIni, kCTeEventIni, kMDFeEventIni };
inline constexpr std::size_t kIniReaders = kMDFeEventIni + 1;

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Whether libxml2 may read `text` in an encoding in which ASCII's letters are not written as they are in ASCII:
/// UTF-16 and UCS-4 have NUL bytes, EBCDIC starts with its own "<?xm", and others are declared.
inline bool MaySpellOtherwise(std::string_view text) {
  if (text.find('\0') != std::string_view::npos || text.starts_with("\x4C\x6F\xA7\x94")) return true;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!text.starts_with("<?xml")) return false;
  const std::string_view declaration = text.substr(0, text.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return false;
  at = declaration.find_first_of("\"'", at);
  if (at == std::string_view::npos) return true;
  const std::string name = UpperCase(declaration.substr(at + 1, 11));
  return !std::ranges::any_of(std::initializer_list<std::string_view>{"UTF-8", "ISO-8859", "US-ASCII", "WINDOWS-125"},
                              [&](std::string_view ascii) { return name.starts_with(ascii); });
}

/// Whether a text may hold one of `names`, which a reader needs to get past its first look at the text.
inline bool MayHold(std::string_view text, const std::vector<std::string>& names) {
  return MaySpellOtherwise(text) ||
         std::ranges::any_of(names, [&](const std::string& name) { return text.find(name) != std::string_view::npos; });
}

/// Runs each of `readers` on the text, whatever the ones before it did.
template <typename... Readers>
void ReadWithEach(std::string_view text, Readers&&... readers) {
  const auto read = [&](auto& reader) {
    try {
      reader(text);
    } catch (const EZUZeException&) {
    }
  };
  (read(readers), ...);
}

}  // namespace zarvo::fuzz
