/*
 * Generates a note once, in the constructor, and keeps the XML, the alerts and the parsed
 * document, which the outline functions then walk. The writer changes the constructor's own copy,
 * so the caller's note stays as it was.
 */
#include "nfe/xml/written_note.h"

#include <utility>

#include "base/text.h"

namespace zarvo::nfe {
namespace {

std::string OutlineOf(TZUZeXmlNode element) {
  std::vector<std::string> parts;
  for (const TZUZeXmlNode child : ChildElements(element)) {
    const std::string name(child.Name());
    // A leaf gives "a=1"; an element with children recurses and gives "b(c=2 d=3)".
    parts.push_back(ChildElements(child).empty() ? name + "=" + child.Content() : name + "(" + OutlineOf(child) + ")");
  }
  return parts.empty() ? element.Content() : Join(parts, " ");
}

}  // namespace

WrittenNote::WrittenNote(TNFe note, const TNFeXmlWriterOptions& options) {
  TNFeXmlWriter writer(note);
  writer.Opcoes = options;
  // Set after the caller's options, so that alerts have this form whatever was passed.
  writer.Opcoes.FormatoAlerta = "%ID%/%TAG%: %MSG%";
  writer.GerarXml();
  xml = writer.Document.Xml();
  alerts = writer.ListaDeAlertas;
  // Moved last, because the text above is still taken from the writer's document.
  document_ = std::move(writer.Document);
}

std::string WrittenNote::Outline(std::string_view name) const {
  return Element(name) ? OutlineOf(Element(name)) : "absent";
}

std::string WrittenNote::Children(std::string_view name) const {
  std::vector<std::string> names;
  for (const TZUZeXmlNode child : ChildElements(Element(name))) names.emplace_back(child.Name());
  return Join(names, " ");
}

TZUZeXmlNodeArray ChildElements(TZUZeXmlNode parent) {
  TZUZeXmlNodeArray children = parent.Childrens();
  std::erase_if(children, [](TZUZeXmlNode child) { return child.NodeType() != ntElement; });
  return children;
}

}  // namespace zarvo::nfe
