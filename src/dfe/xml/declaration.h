// The XML declaration of a text. A byte-order mark or white space in front of it is passed over.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

inline constexpr std::string_view kUtf8Declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

/// Empty when there is none.
std::string_view ObtemDeclaracaoXML(std::string_view xml);

/// What follows the declaration; all of a text that has none.
std::string_view RemoverDeclaracaoXML(std::string_view xml);

/// Whether the declaration names UTF-8, in any letter case.
bool XmlEhUTF8(std::string_view xml);

/// A text that declares UTF-8 as it is; any other in UTF-8, with ours as its only declaration.
std::string ConverteXMLtoUTF8(std::string_view xml);

/// An XML text in UTF-8, its bytes taken as its declaration of Latin-1 or Latin-9 says, or else as DecodeText takes
/// them: as UTF-16 by their mark, else as UTF-8, whether they declare it or nothing, with each byte that is not UTF-8
/// read as Windows-1252. A declaration of another encoding gives way to ours, so that the parser does not decode the
/// text a second time.
std::string DecodeXml(std::string_view bytes);

/// DecodeXml of an XML file's bytes. Raises when the file cannot be read.
std::string ReadXmlFile(std::string_view path);

}  // namespace zarvo::dfe
