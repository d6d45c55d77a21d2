#include "dfe/xml/xml_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/code_page.h"
#include "base/text.h"

namespace zarvo::dfe {
namespace {

constexpr bool IsXmlCharacter(char32_t c) {
  return c >= ' ' ? c != 0xFFFE && c != 0xFFFF : c == '\t' || c == '\n' || c == '\r';
}

bool IsPrintableAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

/// The character of a reference, given without its "&" and ";".
std::optional<char32_t> Referenced(std::string_view name) {
  if (name == "amp") return U'&';
  if (name == "lt") return U'<';
  if (name == "gt") return U'>';
  if (name == "quot") return U'"';
  if (name == "apos") return U'\'';
  if (!name.starts_with('#')) return std::nullopt;
  const bool hexadecimal = name.starts_with("#x");
  name.remove_prefix(hexadecimal ? 2 : 1);
  std::uint32_t code = 0;
  const char* end = name.data() + name.size();
  const bool read = std::from_chars(name.data(), end, code, hexadecimal ? 16 : 10).ptr == end;
  const bool scalar = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return read && scalar && IsXmlCharacter(code) ? std::optional<char32_t>(code) : std::nullopt;
}

}  // namespace

std::string ToXmlCharacters(std::string_view text) {
  if (IsPrintableAscii(text)) return std::string(text);
  std::string result;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t c = NextCharacter(text, position);
    AppendUtf8(result, IsXmlCharacter(c) ? c : U' ');
  }
  return result;
}

std::string EscapeXml(std::string_view text) {
  std::string result;
  for (const char c : ToXmlCharacters(text)) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      case '\'': result += "&#39;"; break;
      default: result += c;
    }
  }
  return result;
}

std::string UnescapeXml(std::string_view text) {
  constexpr std::size_t kLongestReference = 12;
  std::string result;
  for (std::size_t at = text.find('&'); at != text.npos; at = text.find('&')) {
    result += text.substr(0, at);
    text.remove_prefix(at + 1);
    const std::size_t end = text.substr(0, kLongestReference).find(';');
    const std::optional<char32_t> character = end == text.npos ? std::nullopt : Referenced(text.substr(0, end));
    AppendUtf8(result, character.value_or(U'&'));
    if (character) text.remove_prefix(end + 1);
  }
  return result.append(text);
}

std::optional<std::string_view> CdataContent(std::string_view text) {
  constexpr std::string_view kOpening = "<![CDATA[";
  constexpr std::string_view kClosing = "]]>";
  if (!text.starts_with(kOpening)) return std::nullopt;
  text.remove_prefix(kOpening.size());
  const std::size_t end = text.find(kClosing);
  if (end == std::string_view::npos || end + kClosing.size() != text.size()) return std::nullopt;
  return text.substr(0, end);
}

std::string FiltrarTextoXML(bool RetirarEspacos, std::string_view aTexto, bool RetirarAcentos,
                            bool SubstituirQuebrasLinha, std::string_view QuebraLinha) {
  if (IsPrintableAscii(aTexto) && !Contains(aTexto, "  ")) return Trim(aTexto);

  // A tab is XML, but the layouts' texts refuse it as they refuse the other control characters.
  std::string text = Composed(ReplaceAll(ToXmlCharacters(aTexto), "\t", " "));
  if (RetirarAcentos) text = TiraAcentos(text);
  if (RetirarEspacos) text = RemoverEspacosDuplos(text);
  if (SubstituirQuebrasLinha) text = ChangeLineBreak(text, QuebraLinha);
  return Trim(text);
}

}  // namespace zarvo::dfe
