// Finds elements in a document's text without parsing it. A tree would give them back re-serialised, and signed bytes
// must never change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::dfe {

/// Views into the text that was searched.
struct ElementText {
  std::string_view name;  ///< With its prefix.
  std::string_view start_tag;
  std::string_view content;
  std::string_view whole;
};

enum class NameCase { kExact, kIgnored };

/// A qualified name without its prefix.
std::string_view LocalName(std::string_view name);

/// The first element of the text, whatever its name.
std::optional<ElementText> FirstElement(std::string_view xml);
/// The first complete element of that local name at any depth, whatever its prefix and attributes. Comments and CDATA
/// sections are passed over.
std::optional<ElementText> FindElement(std::string_view xml, std::string_view local_name,
                                       NameCase name_case = NameCase::kExact);
/// The element of that local name where a reader takes a document from: the root of the text, or the child of that
/// name of a root that wraps it (as `nfeProc` does). None when there is no such child, or when the text holds a second
/// element of that name anywhere.
std::optional<ElementText> FindDocumentElement(std::string_view xml, std::string_view local_name);
/// All of them, but for those inside one another.
std::vector<ElementText> FindElements(std::string_view xml, std::string_view local_name);
/// The content of the first one, as it is written; empty when there is none.
std::string_view ElementContent(std::string_view xml, std::string_view local_name);

/// The element's bytes, made to stand alone: `uri` is declared in its start tag unless that declares its namespace.
std::string WithNamespace(const ElementText& element, std::string_view uri);
/// The element's bytes as they are written, but for a prefixed one, which is given its prefix's declaration: a
/// prefix declared only above it would leave it meaningless on its own.
std::string ProtocolText(const ElementText& element, std::string_view uri);

/// The element `Grupo`, in the namespace `uri` unless it declares its own, after the text's XML declaration. Empty when
/// there is no such element.
std::string ObterDFeXML(std::string_view xml, std::string_view Grupo, std::string_view uri);

}  // namespace zarvo::dfe
