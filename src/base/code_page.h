// Text is UTF-8 inside the libraries; these conversions serve the edges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/exception.h"

namespace zarvo::inline base {

/// Decodes the character at `position` and steps over it. A byte that is not part of valid UTF-8 counts as one
/// Windows-1252 character, which is what it almost always is.
char32_t NextCharacter(std::string_view text, std::size_t& position);
void AppendUtf8(std::string& text, char32_t character);

bool IsAscii(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// A character that the code page lacks becomes "?".
std::string ToWindows1252(std::string_view text);
std::string FromWindows1252(std::string_view bytes);
/// ISO-8859-15, Latin-1 with the euro sign and the French and Finnish letters in place of eight of its signs.
std::string FromLatin9(std::string_view bytes);

/// UTF-8 as it stands, but for each byte that is not part of valid UTF-8: that one is taken for the Windows-1252
/// character that it almost always is, so that a single stray byte spoils neither itself nor the rest.
std::string FromLooseUtf8(std::string_view bytes);

/// The text in one of the DOS code pages 437, 850, 852 and 860, in Windows-1252 (1252) or in UTF-8 (65001). A character
/// that the code page lacks is written as TiraAcentos writes it, and what the page lacks even then becomes "?"; any
/// other page number raises EConvertError.
std::string ToCodePage(std::string_view text, int code_page);

/// Whether the bytes are UTF-16 by their byte-order mark, or by the zero byte that UTF-16 gives the "<" that opens an
/// XML text; no text of another encoding has a zero byte there.
bool IsUtf16(std::string_view bytes);

/// Bytes of unknown origin as text: UTF-16 when IsUtf16 says so, else (without a byte-order mark) as FromLooseUtf8
/// takes them.
std::string DecodeText(std::string_view bytes);

}  // namespace zarvo::inline base
