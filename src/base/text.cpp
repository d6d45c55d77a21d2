#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/exception.h"

namespace zarvo::inline base {
namespace {

constexpr bool IsAsciiByte(char c) { return (c & 0x80) == 0; }
constexpr bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

/// Characters that show nothing, or nothing but a blank, which a browser's or a word processor's text carries among
/// the visible ones. The blanks are spaces to the reader; the others are nothing at all, and the layouts refuse them.
struct Unseen {
  char32_t first;
  char32_t last;
  bool blank;
};
constexpr Unseen kUnseen[] = {
    {U'\u00A0', U'\u00A0', true},   // no-break space
    {U'\u1680', U'\u1680', true},   // ogham space mark
    {U'\u2000', U'\u200A', true},   // the typographer's spaces, from en quad to hair space
    {U'\u200B', U'\u200F', false},  // zero-width space, non-joiner and joiner; left-to-right and right-to-left marks
    {U'\u2028', U'\u2029', false},  // line and paragraph separators, which no reader of ours breaks at
    {U'\u202A', U'\u202E', false},  // bidirectional embeddings, pop and overrides
    {U'\u202F', U'\u202F', true},   // narrow no-break space
    {U'\u205F', U'\u205F', true},   // medium mathematical space
    {U'\u2060', U'\u2064', false},  // word joiner and the invisible operators
    {U'\u2066', U'\u2069', false},  // bidirectional isolates
    {U'\u3000', U'\u3000', true},   // ideographic space
    {U'\uFEFF', U'\uFEFF', false},  // zero-width no-break space, the byte-order mark
};

const Unseen* FindUnseen(char32_t c) {
  if (c < U'\u00A0') return nullptr;
  const auto found =
      std::ranges::find_if(kUnseen, [c](const Unseen& unseen) { return c >= unseen.first && c <= unseen.last; });
  return found == std::ranges::end(kUnseen) ? nullptr : found;
}

constexpr bool IsInvisibleFormat(const Unseen* unseen) { return unseen && !unseen->blank; }

/// The bytes of the blank character that `text` starts with; 0 when it starts with another.
std::size_t LeadingBlank(std::string_view text) {
  if (text.empty()) return 0;
  if (IsAsciiByte(text.front())) return IsSpace(text.front()) ? 1 : 0;
  std::size_t position = 0;
  return IsBlankCharacter(NextCharacter(text, position)) ? position : 0;
}

/// The bytes of the blank character that `text` ends with; 0 when it ends with another.
std::size_t TrailingBlank(std::string_view text) {
  if (text.empty()) return 0;
  if (IsAsciiByte(text.back())) return IsSpace(text.back()) ? 1 : 0;
  // The last character of valid UTF-8 starts at most three continuation bytes before the end; else the last byte is
  // a character of its own.
  std::size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 && (text[start] & 0xC0) == 0x80) --start;
  std::size_t position = start;
  char32_t last = NextCharacter(text, position);
  if (position != text.size()) {
    start = text.size() - 1;
    position = start;
    last = NextCharacter(text, position);
  }
  return IsBlankCharacter(last) ? text.size() - start : 0;
}

std::string_view WithoutLeadingSpace(std::string_view text) {
  while (const std::size_t blank = LeadingBlank(text)) text.remove_prefix(blank);
  return text;
}

std::string_view WithoutTrailingSpace(std::string_view text) {
  while (const std::size_t blank = TrailingBlank(text)) text.remove_suffix(blank);
  return text;
}

/// The bytes that the first `count` characters take.
std::size_t BytesOf(std::string_view text, std::size_t count) {
  std::size_t position = 0;
  for (; count > 0 && position < text.size(); --count) NextCharacter(text, position);
  return position;
}

std::size_t Shortfall(std::string_view text, std::size_t width) { return width - std::min(width, Length(text)); }

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) AppendUtf8(result, map(NextCharacter(text, position)));
  return result;
}

std::string KeepBytes(std::string_view text, bool (*keep)(char)) {
  std::string result;
  std::ranges::copy_if(text, std::back_inserter(result), keep);
  return result;
}

constexpr char32_t kCaseDistance = U'a' - U'A';

constexpr bool IsCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }
constexpr char32_t ToLower(char32_t c) { return IsCapital(c) ? c + kCaseDistance : c; }
constexpr char32_t ToUpper(char32_t c) { return IsCapital(c - kCaseDistance) ? c - kCaseDistance : c; }

// Latin-1's letters from À to ÿ, each as it is written without its accent, and the combining accent that it carries
// over that plain letter (a blank where it carries none); the others stand for themselves.
constexpr std::u32string_view kPlain = U"AAAAAAÆCEEEEIIIIÐNOOOOO×ØUUUUYÞßaaaaaaæceeeeiiiiðnooooo÷øuuuuyþy";
constexpr std::u32string_view kAccent =
    U"\u0300\u0301\u0302\u0303\u0308\u030A \u0327\u0300\u0301\u0302\u0308\u0300\u0301\u0302\u0308 \u0303\u0300\u0301\u0302"
    U"\u0303\u0308  \u0300\u0301\u0302\u0308\u0301  "
    U"\u0300\u0301\u0302\u0303\u0308\u030A \u0327\u0300\u0301\u0302\u0308\u0300\u0301\u0302\u0308 \u0303\u0300\u0301\u0302"
    U"\u0303\u0308  \u0300\u0301\u0302\u0308\u0301 \u0308";
static_assert(kPlain.size() == U'ÿ' - U'À' + 1 && kAccent.size() == kPlain.size());

char32_t WithoutAccent(char32_t c) { return c < U'À' || c > U'ÿ' ? c : kPlain[c - U'À']; }

constexpr bool IsCombiningAccent(char32_t c) { return c >= U'\u0300' && c <= U'\u036F'; }

/// The letter of Latin-1 that `plain` with the combining `accent` over it shows; none where Latin-1 has no such letter.
std::optional<char32_t> Accented(char32_t plain, char32_t accent) {
  if (!IsCombiningAccent(accent) || plain > U'z' || !IsLetter(static_cast<char>(plain))) return std::nullopt;
  for (std::size_t at = 0; at < kPlain.size(); ++at) {
    if (kPlain[at] == plain && kAccent[at] == accent) return U'À' + static_cast<char32_t>(at);
  }
  return std::nullopt;
}

/// The plain text that a character beyond Latin-1 stands for: a word processor's dash, quote, ellipsis or space, or
/// one of the other letters and signs of Windows-1252; empty for any other character.
std::string_view PlainLookAlike(char32_t c) {
  static constexpr std::pair<std::u32string_view, std::string_view> kLookAlikes[] = {
      {U"\u2010\u2011\u2012\u2013\u2014\u2015\u2022\u2212", "-"},
      {U"\u2018\u2019\u201A\u201B\u2032", "'"},
      {U"\u201C\u201D\u201E\u201F\u2033", "\""},
      {U"\u2026", "..."},
      {U"Š", "S"},
      {U"š", "s"},
      {U"Ž", "Z"},
      {U"ž", "z"},
      {U"Œ", "OE"},
      {U"œ", "oe"},
      {U"Ÿ", "Y"},
      {U"ƒ", "f"},
      {U"™", "TM"},
      {U"€", "EUR"},
      {U"‹", "<"},
      {U"›", ">"},
      {U"†‡", "+"},
      {U"‰", "%o"},
      {U"ˆ", "^"},
      {U"˜", "~"},
  };
  if (c <= U'\u00FF') return {};
  for (const auto& [characters, plain] : kLookAlikes) {
    if (characters.find(c) != std::u32string_view::npos) return plain;
  }
  return {};
}
}  // namespace

bool IsBlankCharacter(char32_t c) { return c <= U' ' || FindUnseen(c); }

std::size_t Length(std::string_view text) {
  if (IsAscii(text)) return text.size();
  std::size_t count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) NextCharacter(text, position);
  return count;
}

std::string Left(std::string_view text, std::size_t count) { return std::string(text.substr(0, BytesOf(text, count))); }

std::string Right(std::string_view text, std::size_t count) {
  // An ASCII byte is a character of its own, whatever comes before it: no need to count them all.
  if (count <= text.size() && IsAscii(text.substr(text.size() - count))) {
    return std::string(text.substr(text.size() - count));
  }
  const std::size_t length = Length(text);
  return Mid(text, length - std::min(length, count));
}

std::string Mid(std::string_view text, std::size_t skipped, std::size_t count) {
  return Left(text.substr(BytesOf(text, skipped)), count);
}

std::string_view Trimmed(std::string_view text) { return WithoutLeadingSpace(WithoutTrailingSpace(text)); }
std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
std::string TrimLeft(std::string_view text) { return std::string(WithoutLeadingSpace(text)); }
std::string TrimRight(std::string_view text) { return std::string(WithoutTrailingSpace(text)); }
bool IsBlank(std::string_view text) { return WithoutLeadingSpace(text).empty(); }

std::string RetornarConteudoEntre(std::string_view text, std::string_view opening, std::string_view closing) {
  const std::size_t start = text.find(opening);
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start + opening.size());
  const std::size_t end = text.find(closing);
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; !text.empty() && start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string result;
  std::string_view before;
  for (const std::string& part : parts) result.append(std::exchange(before, separator)).append(part);
  return result;
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
  return std::string(Shortfall(text, width), fill) + Left(text, width);
}

std::string PadRight(std::string_view text, std::size_t width, char fill) {
  return Left(text, width).append(Shortfall(text, width), fill);
}

std::string PadCenter(std::string_view text, std::size_t width, char fill) {
  return PadRight(std::string(Shortfall(text, width) / 2, fill).append(text), width, fill);
}

std::string PadSpace(std::string_view text, std::size_t width, char separator, char fill) {
  auto gaps = static_cast<std::size_t>(std::ranges::count(text, separator));
  std::size_t spare = Shortfall(text, width + gaps);
  std::string spread;
  for (const char c : text) {
    if (c == separator) {
      const std::size_t gap = spare / gaps--;
      spread.append(gap, fill);
      spare -= gap;
    } else {
      spread += c;
    }
  }
  return PadRight(spread, width, fill);
}

std::string Poem_Zeros(std::int64_t number, std::size_t width) { return PadLeft(std::to_string(number), width, '0'); }

std::string IntToStrZero(std::int64_t number, std::size_t width) {
  return Right(ZeroFill(std::to_string(number), width), width);
}

std::string ZeroFill(std::string_view text, std::size_t least_width) {
  return std::string(Shortfall(text, least_width), '0').append(text);
}

std::string UpperCase(std::string_view text) {
  if (!IsAscii(text)) return MapCharacters(text, ToUpper);
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(ToUpper(static_cast<unsigned char>(c)));
  return upper;
}
std::string LowerCase(std::string_view text) { return MapCharacters(text, ToLower); }

bool SameText(std::string_view a, std::string_view b) {
  // Names, the usual texts here, are ASCII: their bytes are their characters.
  if (IsAscii(a) && IsAscii(b)) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
  }
  std::size_t in_a = 0;
  std::size_t in_b = 0;
  while (in_a < a.size() && in_b < b.size()) {
    if (ToLower(NextCharacter(a, in_a)) != ToLower(NextCharacter(b, in_b))) return false;
  }
  return in_a == a.size() && in_b == b.size();
}

std::string OnlyNumber(std::string_view text) { return KeepBytes(text, IsDigit); }

std::string OnlyAlphaNum(std::string_view text) {
  return KeepBytes(text, [](char c) { return IsDigit(c) || IsLetter(c); });
}

std::string Composed(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string result;
  result.reserve(text.size());
  char32_t last = 0;
  for (std::size_t position = 0; position < text.size();) {
    char32_t c = NextCharacter(text, position);
    if (const Unseen* unseen = FindUnseen(c)) {
      if (!unseen->blank) continue;
      c = U' ';
    }
    if (const std::optional<char32_t> accented = Accented(last, c)) {
      result.pop_back();  // the plain letter, which is one byte
      AppendUtf8(result, last = *accented);
      continue;
    }
    AppendUtf8(result, last = c);
  }
  return result;
}

std::string TiraAcentos(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string result;
  result.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const char32_t c = NextCharacter(text, position);
    const Unseen* const unseen = FindUnseen(c);
    // A combining accent goes as the accent of a composed letter goes.
    if (IsInvisibleFormat(unseen) || IsCombiningAccent(c)) continue;
    if (unseen) {
      result += ' ';
    } else if (const std::string_view plain = PlainLookAlike(c); !plain.empty()) {
      result += plain;
    } else {
      AppendUtf8(result, WithoutAccent(c));
    }
  }
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string ChangeLineBreak(std::string_view text, std::string_view replacement) {
  std::string result;
  result.reserve(text.size());
  char previous = 0;
  for (const char c : text) {
    if (c != '\r' && c != '\n') {
      result += c;
    } else if (c == '\r' || previous != '\r') {
      result += replacement;
    }
    previous = c;
  }
  return result;
}

std::string RemoverEspacosDuplos(std::string_view text) {
  std::string result(text);
  result.erase(std::unique(result.begin(), result.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               result.end());
  return result;
}

bool StrIsNumber(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  text = Trimmed(text);
  if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result parsed = std::from_chars(text.data(), end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return number;
}

std::optional<int> ParseInt(std::string_view text) {
  const std::optional<std::int64_t> number = ParseInt64(text);
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

int StrToIntDef(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }

int StrToInt(std::string_view text) {
  if (const std::optional<int> number = ParseInt(text)) return *number;
  throw EConvertError(fmt::format("'{}' is not a valid integer value", text));
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string result;
  for (const char byte : bytes) result += {kDigits[byte >> 4 & 0xF], kDigits[byte & 0xF]};
  return result;
}

std::string WrapText(std::string_view text, std::size_t width) {
  if (width == 0) return std::string(text);
  std::vector<std::u32string> lines;
  const std::u32string all = ToUtf32(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"));
  std::size_t start = 0;
  while (true) {
    const std::size_t end = all.find(U'\n', start);
    std::u32string_view line = std::u32string_view(all).substr(start, end == all.npos ? all.npos : end - start);
    bool continued = false;
    do {
      if (continued) {
        while (!line.empty() && line.front() == U' ') line.remove_prefix(1);
        if (line.empty()) break;
      }
      std::size_t cut = line.size();
      if (line.size() > width) {
        const std::size_t blank = line.substr(0, width + 1).rfind(U' ');
        cut = blank == line.npos || blank == 0 ? width : blank;
      }
      std::u32string_view piece = line.substr(0, cut);
      while (continued && !piece.empty() && piece.back() == U' ') piece.remove_suffix(1);
      lines.emplace_back(piece);
      line.remove_prefix(cut);
      continued = true;
    } while (!line.empty());
    if (end == all.npos) break;
    start = end + 1;
  }
  std::string result;
  for (std::size_t i = 0; i < lines.size(); ++i) result += (i == 0 ? "" : "\r\n") + FromUtf32(lines[i]);
  return result;
}

}  // namespace zarvo::inline base
