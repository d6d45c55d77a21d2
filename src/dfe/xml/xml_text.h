// Text on its way into XML, and out of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::dfe {

/// Valid UTF-8 of characters that XML allows: a forbidden control character becomes a space.
std::string ToXmlCharacters(std::string_view text);

/// For markup that is put together as text; safe in content and in attribute values.
std::string EscapeXml(std::string_view text);
/// Resolves the five predefined entities and character references, once; any other "&" stays.
std::string UnescapeXml(std::string_view text);

/// The content of a text that is exactly one CDATA section; none for every other text.
std::optional<std::string_view> CdataContent(std::string_view text);

/// Cleans and trims the text of a field: every control character but a line break becomes a space. Escapes nothing.
std::string FiltrarTextoXML(bool RetirarEspacos, std::string_view aTexto, bool RetirarAcentos = true,
                            bool SubstituirQuebrasLinha = false, std::string_view QuebraLinha = ";");

}  // namespace zarvo::dfe
