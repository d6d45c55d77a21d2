#include "dfe/xml/xml_text.h"

#include <algorithm>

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

  std::string text = ToXmlCharacters(aTexto);
  if (RetirarAcentos) text = TiraAcentos(text);
  if (RetirarEspacos) text = RemoverEspacosDuplos(text);
  if (SubstituirQuebrasLinha) text = ChangeLineBreak(text, QuebraLinha);
  return Trim(text);
}

}  // namespace zarvo::dfe
