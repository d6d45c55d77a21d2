// The reversible scramble that keeps passwords from being read at a glance. It is no encryption.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::inline base {

/// Each byte exclusive-ored with the key's bytes in turn, unless that would give zero. Applied twice, it restores a
/// text that has no zero bytes; an empty key changes nothing.
std::string StrCrypt(std::string_view bytes, std::string_view key);

/// A password as it is kept in memory.
class ScrambledText {
 public:
  ScrambledText() = default;
  ScrambledText(std::string_view plain, std::string_view key) : key_(key), bytes_(StrCrypt(plain, key)) {}

  std::string Plain() const { return StrCrypt(bytes_, key_); }

 private:
  std::string key_;
  std::string bytes_;
};

}  // namespace zarvo::inline base
