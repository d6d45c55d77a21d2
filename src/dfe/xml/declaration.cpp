#include "dfe/xml/declaration.h"

#include <optional>
#include <utility>

#include "base/code_page.h"
#include "base/code_table.h"
#include "base/text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The encoding that the declaration names, in lower case; empty when it names none.
std::string DeclaredEncoding(std::string_view xml) {
  const std::string declaration = LowerCase(ObtemDeclaracaoXML(xml));
  const std::size_t attribute = declaration.find("encoding");
  const std::size_t start = declaration.find_first_of("\"'", attribute);
  if (attribute == std::string::npos || start == std::string::npos) return {};
  const std::size_t end = declaration.find(declaration[start], start + 1);
  return declaration.substr(start + 1, end - start - 1);
}

/// The text of bytes in the 8-bit encoding that the declaration names, where that is Latin-1 (or Windows-1252, which
/// writers put in its place) or Latin-9; none for any other.
std::optional<std::string> FromDeclared8Bit(std::string_view bytes) {
  const std::string encoding = DeclaredEncoding(bytes);
  // Windows-1252 gives the characters that Latin-1 leaves to control codes, as the writers of such files meant them.
  if (OneOf(encoding, "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "windows-1252", "cp1252")) {
    return FromWindows1252(bytes);
  }
  if (OneOf(encoding, "iso-8859-15", "iso8859-15", "iso_8859-15", "latin9", "latin-9")) return FromLatin9(bytes);
  return std::nullopt;
}

/// A text already in UTF-8, with ours as its only declaration.
std::string WithUtf8Declaration(std::string_view text) {
  return std::string(kUtf8Declaration).append(RemoverDeclaracaoXML(text));
}

}  // namespace

std::string_view ObtemDeclaracaoXML(std::string_view xml) {
  constexpr std::string_view kOpening = "<?xml";
  constexpr std::string_view kClosing = "?>";
  constexpr std::string_view kWhiteSpace = " \t\r\n";

  const std::size_t start = xml.find_first_not_of(kWhiteSpace, xml.starts_with(kByteOrderMark) ? 3 : 0);
  if (start == xml.npos) return {};
  xml.remove_prefix(start);
  // Without the white space it would be an instruction such as "<?xml-stylesheet".
  if (!xml.starts_with(kOpening) || xml.find_first_of(kWhiteSpace) != kOpening.size()) return {};
  const std::size_t end = xml.find(kClosing);
  return end == xml.npos ? std::string_view() : xml.substr(0, end + kClosing.size());
}

std::string_view RemoverDeclaracaoXML(std::string_view xml) {
  const std::string_view declaration = ObtemDeclaracaoXML(xml);
  return declaration.empty() ? xml : xml.substr(xml.find(declaration) + declaration.size());
}

bool XmlEhUTF8(std::string_view xml) {
  const std::string declaration = LowerCase(ObtemDeclaracaoXML(xml));
  return declaration.find("utf-8", declaration.find("encoding")) != std::string::npos;
}

std::string ConverteXMLtoUTF8(std::string_view xml) {
  if (XmlEhUTF8(xml)) return std::string(xml);
  return WithUtf8Declaration(DecodeText(xml));
}

std::string DecodeXml(std::string_view bytes) {
  // Latin-1 bytes may happen to form UTF-8 as well: the declaration says which they are. A byte-order mark outweighs
  // the declaration.
  std::optional<std::string> declared;
  if (!bytes.starts_with(kByteOrderMark) && !IsUtf16(bytes)) declared = FromDeclared8Bit(bytes);
  std::string text = declared ? *std::move(declared) : DecodeText(bytes);
  return ObtemDeclaracaoXML(text).empty() || XmlEhUTF8(text) ? text : WithUtf8Declaration(text);
}

std::string ReadXmlFile(std::string_view path) { return DecodeXml(platform::ReadFile(path)); }

}  // namespace zarvo::dfe
