// What the fuzzing targets share. A reader may refuse a hostile text only by raising EZUZeException: anything else
// that escapes, and every crash, leak or sanitizer report, is a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/exception.h"

namespace zarvo::fuzz {

/// The readers of the INI target, picked by an input's first byte; the seeds begin with theirs.
enum IniReader : std::uint8_t { kNFeIni, kCTeIni, kMDFeIni, kNFeEventIni, kNFeLetterIni, kCTeEventIni, kMDFeEventIni };
inline constexpr std::size_t kIniReaders = kMDFeEventIni + 1;

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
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
