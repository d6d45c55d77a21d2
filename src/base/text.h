// Helpers over UTF-8 text. Lengths, widths and positions count characters, never bytes; nothing depends on a locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::inline base {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Measuring and cutting

std::size_t Length(std::string_view text);
std::string Left(std::string_view text, std::size_t count);
std::string Right(std::string_view text, std::size_t count);
/// Up to `count` characters after the first `skipped`; a range beyond the end gives what there is.
std::string Mid(std::string_view text, std::size_t skipped, std::size_t count = std::string::npos);

/// Whether a character shows as a blank or as nothing: a space or a control character, a space of another width (the
/// non-breaking and the ideographic space among them), or an invisible format character such as a zero-width space or
/// a direction mark. This is the rule by which texts are trimmed and found blank.
bool IsBlankCharacter(char32_t c);

/// Trimming removes the blank characters at either end.
std::string_view Trimmed(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
bool IsBlank(std::string_view text);
/// Whether any of the texts is not blank.
template <typename... Texts>
bool AnyFilled(const Texts&... texts) {
  return (!IsBlank(texts) || ...);
}

/// The text between the first `opening` and the next `closing`; empty when either is missing.
std::string RetornarConteudoEntre(std::string_view text, std::string_view opening, std::string_view closing);

/// The empty text has no parts.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at CR LF, LF and CR; a final line break opens no further line.
std::vector<std::string> SplitLines(std::string_view text);
/// Gives `each` the same lines in turn, as views into the text, so that nothing is copied.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    each(text.substr(start, end - start));
    start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
  }
}
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// Padding. The result has exactly `width` characters: a longer text keeps its leftmost ones.

std::string PadLeft(std::string_view text, std::size_t width, char fill = ' ');
std::string PadRight(std::string_view text, std::size_t width, char fill = ' ');
std::string PadCenter(std::string_view text, std::size_t width, char fill = ' ');
/// Spreads the fields that `separator` divides: the gaps are equal, the last ones one wider where that does not come
/// out even. A single field is padded on the right.
std::string PadSpace(std::string_view text, std::size_t width, char separator = '|', char fill = ' ');
/// Re-flows a text to at most `width` characters a line: a line breaks after its last blank that fits, a longer word is
/// cut, blanks that would start a continued line are dropped, and the text's own line breaks stay. Lines are joined by
/// CR LF.
std::string WrapText(std::string_view text, std::size_t width);
std::string Poem_Zeros(std::int64_t number, std::size_t width);
/// Unlike the others, keeps the rightmost digits of a longer number.
std::string IntToStrZero(std::int64_t number, std::size_t width);
/// Unlike the others, never cuts.
std::string ZeroFill(std::string_view text, std::size_t least_width);

// Comparing. Letter case is known for ASCII and Latin-1, which covers Portuguese.

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
constexpr bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Filtering

std::string OnlyNumber(std::string_view text);
std::string OnlyAlphaNum(std::string_view text);
/// Text as pasted from a browser or another system, as its reader sees it: each letter followed by a combining accent
/// becomes the one accented letter of Latin-1 that it shows (NFC, as far as Latin-1 goes), a space of any other width
/// becomes a plain space, and the invisible format characters (zero-width spaces and joiners, direction marks and
/// controls, line and paragraph separators, byte-order mark) are dropped.
std::string Composed(std::string_view text);
/// Writes accented letters without their accents (also those composed of a letter and a combining accent), and the
/// typographic dashes, quotes and ellipsis, and the other letters and signs of Windows-1252 (Š, Œ, €, ™ ...), as their
/// plain look-alikes. Spaces and invisible format characters go as Composed takes them.
std::string TiraAcentos(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ChangeLineBreak(std::string_view text, std::string_view replacement);
/// Reduces every run of spaces to one.
std::string RemoverEspacosDuplos(std::string_view text);

// Integers

/// One or more digits and nothing else.
bool StrIsNumber(std::string_view text);
/// An optional sign and digits, with blanks around them allowed; none for any other text or one that does not fit.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
/// Raises EConvertError.
int StrToInt(std::string_view text);

/// Two upper-case hexadecimal digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace zarvo::inline base
