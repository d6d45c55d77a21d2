/*
 * Turns an INI argument into an INI in memory, whether it is the text itself or the name of a
 * file. Content is tested before the file system is asked, and byte escapes are decoded only in
 * text that is passed directly. The writers' side shares its test for an escape with the decoder,
 * so both agree on what needs protection.
 */
#include "dfe/ini/loader.h"

#include <charconv>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/locale.h"

namespace zarvo::dfe {
namespace {

constexpr std::size_t kEscapeLength = 4;
constexpr std::size_t kLongestFileName = 254;

// The parse must stop exactly at the fourth character: "\x41" gives the byte 0x41, while "\x4G"
// stops one short and is no escape.
std::optional<char> LeadingEscape(std::string_view text) {
  if (text.size() < kEscapeLength || !text.starts_with("\\x")) return std::nullopt;
  unsigned char byte = 0;
  const char* const end = text.data() + kEscapeLength;
  if (std::from_chars(text.data() + 2, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

std::string DecodeEscapes(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t escape = text.find("\\x"); escape != std::string_view::npos; escape = text.find("\\x")) {
    decoded += text.substr(0, escape);
    text.remove_prefix(escape);
    // Neighbouring bytes may make one character.
    std::string bytes;
    while (const std::optional<char> byte = LeadingEscape(text)) {
      bytes += *byte;
      text.remove_prefix(kEscapeLength);
    }
    // A "\x" without two hexadecimal digits is plain text. Its backslash is copied and dropped
    // from the input, or the search would find the same place for ever.
    if (bytes.empty()) {
      decoded += text.front();
      text.remove_prefix(1);
    } else {
      decoded += platform::FromAnsi(bytes);
    }
  }
  return decoded += text;
}

}  // namespace

bool IsIniText(std::string_view text) { return Contains(text, "[") && Contains(text, "]") && Contains(text, "="); }

bool IsJsonText(std::string_view text) {
  const std::string trimmed = Trim(text);
  return (trimmed.starts_with('{') && trimmed.ends_with('}')) || (trimmed.starts_with('[') && trimmed.ends_with(']'));
}

bool CanBeFileName(std::string_view text) {
  const bool is_xml = Contains(text, "<") && Contains(text, ">");
  // No character takes more than four bytes, so a longer text need not be counted.
  const bool short_enough = text.size() <= 4 * kLongestFileName && Length(text) <= kLongestFileName;
  return !text.empty() && short_enough && !is_xml && !IsJsonText(text);
}

TMemIniFile LerIniArquivoOuString(std::string_view text_or_path) {
  // Comes first, so a path that holds "[", "]" and "=" is read as INI text and not looked up.
  if (IsIniText(text_or_path)) {
    return TMemIniFile(DecodeEscapes(text_or_path));
  }
  if (!CanBeFileName(text_or_path)) throw EZUZeException("String INI informada não é válida.");
  if (!platform::FileExists(text_or_path))
    throw EZUZeException(fmt::format("Arquivo: {} não encontrado.", text_or_path));
  // Only the protection comes off: "\x5Cx41" in a file becomes the four characters "\x41" and
  // stays so.
  return TMemIniFile(ReplaceAll(DecodeText(platform::ReadFile(text_or_path)), "\\x5Cx", "\\x"));
}

std::string ProtectEscapes(std::string_view value) {
  std::string text;
  for (; !value.empty(); value.remove_prefix(1)) {
    text += value.front();
    // The backslash is already copied, so the addition lands right behind it: "\x41" becomes
    // "\x5Cx41", while "\xZZ" stays as it is.
    if (LeadingEscape(value)) text += "x5C";
  }
  return text;
}

}  // namespace zarvo::dfe
