/*
 * Converts between UTF-8 and UTF-16, UTF-32, Windows-1252, Latin-9 and the DOS pages, with single
 * characters as the common currency. Reading UTF-8 goes through one strict decoder; where that
 * refuses a byte, the stepping function takes it as Windows-1252, so converting never stops at a
 * bad byte. Writing to an 8-bit page searches a table of its upper half, and the position found
 * there is the byte. The callers share a position that must lie inside the text when a character
 * is asked for.
 */
#include "base/code_page.h"

#include <algorithm>
#include <optional>

#include "base/text.h"

namespace zarvo::inline base {
namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr std::u32string_view kFrom0x80 = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// The index is the byte less 0x80, so one character too few or too many would shift those after
// it. The bytes that have no character here stand for themselves.
static_assert(kFrom0x80.size() == 32);

// The upper halves of the DOS code pages that receipt printers speak; the lower halves are ASCII.
constexpr std::u32string_view kDos437 =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
constexpr std::u32string_view kDos850 =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
constexpr std::u32string_view kDos852 =
    U"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×čáíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0";
constexpr std::u32string_view kDos860 =
    U"ÇüéâãàÁçêÊèÍÔìÃÂÉÀÈôõòÚùÌÕÜ¢£Ù₧ÓáíóúñÑªº¿Ò¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// A character's place plus 0x80 is its byte, which holds only if each table has exactly 128
// entries in page order.
static_assert(kDos437.size() == 128 && kDos850.size() == 128 && kDos852.size() == 128 && kDos860.size() == 128);

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

char32_t FromWindows1252(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0x80 && code < 0xA0 ? kFrom0x80[code - 0x80] : code;
}

/// The byte of a character in a page whose lower half is ASCII; none when the page lacks it.
std::optional<char> InUpperHalf(char32_t character, std::u32string_view upper_half) {
  // ASCII is the same in these pages, so the table is searched only for the rest: "Ç" is at index
  // 0 of page 850 and becomes 0x80.
  if (character < 0x80) return static_cast<char>(character);
  const std::size_t index = upper_half.find(character);
  if (index == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(0x80 + index);
}

std::optional<char> InWindows1252(char32_t character) {
  // From 0xA0 to 0xFF the byte equals the character; only the range below needs the table.
  if (character >= 0xA0 && character <= 0xFF) return static_cast<char>(character);
  return InUpperHalf(character, kFrom0x80);
}

/// Moves `position` only over a valid sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // A lead below 0xC0 is a continuation byte, and one above 0xF4 would pass the last Unicode
  // character. The length test keeps a sequence cut off at the end from being read beyond it.
  if (lead < 0xC0 || lead > 0xF4 || text.size() - position < length) return std::nullopt;

  // Keeps the payload bits of the lead byte: five for length 2, four for 3, three for 4.
  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(position + 1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses a character written longer than it needs, which also covers the leads 0xC0 and 0xC1:
  // C1 BF would be 0x7F, below the least of length 2.
  if (character < kLeastOfLength[length] || character > 0x10FFFF || IsSurrogate(character)) return std::nullopt;
  position += length;
  return character;
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& position) {
  const std::optional<char32_t> character = DecodeUtf8(text, position);
  // A refused sequence leaves the position alone, so exactly one byte is taken here and loops over
  // the text always advance.
  return character ? *character : FromWindows1252(text[position++]);
}

// Encodes whatever it is given, without checking for surrogates or values past 0x10FFFF; a caller
// that may hold those must replace them first.
void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The cast keeps the low byte, in which the shift leaves the lead's marker: 0xC0, 0xE0 or 0xF0.
  // U+00E9 has one trailing byte and becomes C3 A9.
  text += static_cast<char>(0xFF80 >> trailing | character >> 6 * trailing);
  for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
    text += static_cast<char>(0x80 | (character >> shift & 0x3F));
  }
}

bool IsAscii(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char byte) { return (byte & 0x80) == 0; });
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t position = 0; position < bytes.size();) {
    // Whole documents come here, and most of their bytes are ASCII.
    if ((bytes[position] & 0x80) == 0) {
      ++position;
    } else if (!DecodeUtf8(bytes, position)) {
      return false;
    }
  }
  return true;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (std::size_t position = 0; position < text.size();) result += NextCharacter(text, position);
  return result;
}

std::string FromUtf32(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) AppendUtf8(result, character);
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  // Enough for any text: a character never takes more UTF-16 units than it had bytes.
  result.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCharacter(text, position);
    if (character < 0x10000) {
      result += static_cast<char16_t>(character);
    } else {
      result += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      // 0x10000 has its low ten bits clear, so only the high half needs it subtracted: U+1F600
      // becomes D83D DE00.
      result += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return result;
}

std::string FromUtf16(std::u16string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    // A high surrogate counts only with a low one right after it, which is then consumed as well.
    // One without its partner has no valid UTF-8 and becomes U+FFFD below.
    if ((character & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
      character = 0x10000 + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
    }
    AppendUtf8(result, IsSurrogate(character) ? kReplacement : character);
  }
  return result;
}

std::string ToWindows1252(std::string_view text) {
  std::string result;
  for (std::size_t position = 0; position < text.size();) {
    result += InWindows1252(NextCharacter(text, position)).value_or('?');
  }
  return result;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string result;
  for (const char byte : bytes) AppendUtf8(result, FromWindows1252(byte));
  return result;
}

std::string FromLatin9(std::string_view bytes) {
  constexpr std::string_view kReplaced = "\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE";
  // In step with the bytes above: the place of a byte there is the place of its character here.
  // Bytes not listed keep their own value, including 0x80 to 0x9F, unlike in Windows-1252.
  constexpr std::u32string_view kInstead = U"€ŠšŽžŒœŸ";
  std::string result;
  for (const char byte : bytes) {
    const std::size_t replaced = kReplaced.find(byte);
    AppendUtf8(result,
               replaced == std::string_view::npos ? char32_t{static_cast<unsigned char>(byte)} : kInstead[replaced]);
  }
  return result;
}

std::string FromLooseUtf8(std::string_view bytes) {
  // Valid text is copied untouched. Otherwise the trip through UTF-32 rewrites each stray byte, so
  // "caf" followed by E9 comes out as "café".
  return IsValidUtf8(bytes) ? std::string(bytes) : FromUtf32(ToUtf32(bytes));
}

std::string ToCodePage(std::string_view given, int code_page) {
  const std::string text = Composed(given);
  std::u32string_view upper_half;
  switch (code_page) {
    case 437: upper_half = kDos437; break;
    case 850: upper_half = kDos850; break;
    case 852: upper_half = kDos852; break;
    case 860: upper_half = kDos860; break;
    // Needs no table, since the lookup below sends this page to its own function.
    case 1252: break;
    // The round trip makes valid UTF-8 even of text with stray bytes.
    case 65001: return FromUtf32(ToUtf32(text));
    default: throw EConvertError("Página de código " + std::to_string(code_page) + " não suportada");
  }
  const auto in_page = [&](char32_t character) {
    return code_page == 1252 ? InWindows1252(character) : InUpperHalf(character, upper_half);
  };

  std::string result;
  for (std::size_t position = 0; position < text.size();) {
    // Kept because reading the character moves the position, and the fallback needs its original
    // bytes.
    const std::size_t start = position;
    if (const std::optional<char> byte = in_page(NextCharacter(text, position))) {
      result += *byte;
      continue;
    }
    // A letter or a typographic mark that the page lacks is printed as it is written without its accent, or as the
    // plain characters that it stands for.
    for (const char32_t plain : ToUtf32(TiraAcentos(text.substr(start, position - start)))) {
      result += in_page(plain).value_or('?');
    }
  }
  return result;
}

bool IsUtf16(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The suffix keeps the zero byte in the pattern; a plain literal would end before it and match
  // any text that begins with "<".
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.starts_with("<\0"sv) ||
         bytes.starts_with("\0<"sv);
}

std::string DecodeText(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (IsUtf16(bytes)) {
    // Without a mark, the "<" tells the order: its zero byte comes second in little-endian text.
    const bool marked = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    const bool little_endian = marked ? bytes[0] == '\xFF' : bytes[0] == '<';
    std::u16string units;
    // Starts after the mark, if there is one, and ignores an odd byte at the end.
    for (std::size_t i = marked ? 2 : 0; i + 1 < bytes.size(); i += 2) {
      const auto first = static_cast<unsigned char>(bytes[i]);
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      units += static_cast<char16_t>(little_endian ? second << 8 | first : first << 8 | second);
    }
    return FromUtf16(units);
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return FromLooseUtf8(bytes);
}

}  // namespace zarvo::inline base
