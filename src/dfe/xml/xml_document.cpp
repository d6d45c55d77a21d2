#include "dfe/xml/ZUZeXmlDocument.h"

#include <new>

#include <libxml/xmlsave.h>

#include "base/code_table.h"
#include "base/text.h"
#include "dfe/xml/libxml.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

using libxml::Bytes;
using libxml::Chars;
using libxml::View;

template <typename Object>
Object* Allocated(Object* object) {
  if (!object) throw std::bad_alloc();
  return object;
}

int SizeOf(std::string_view text) { return static_cast<int>(text.size()); }

bool HasName(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && name.starts_with(static_cast<char>(node->name[0])) &&
         View(node->name) == name;
}

bool HasLocalName(const xmlNode* node, std::string_view local_name) {
  const std::string_view name = node->type == XML_ELEMENT_NODE ? View(node->name) : "";
  return !name.empty() && name.substr(name.find(':') + 1) == local_name;
}

using Matcher = bool (*)(const xmlNode*, std::string_view);

xmlNode* FirstChild(const xmlNode* node) { return node ? node->children : nullptr; }

xmlNode* FirstFrom(xmlNode* node, Matcher matches, std::string_view name) {
  while (node && !matches(node, name)) node = node->next;
  return node;
}

TZUZeXmlNodeArray AllFrom(xmlNode* node, Matcher matches, std::string_view name) {
  TZUZeXmlNodeArray found;
  for (; node; node = node->next) {
    if (matches(node, name)) found.emplace_back(node);
  }
  return found;
}

void RequireName(std::string_view name) {
  if (name.empty()) throw EZUZeXmlException("O nome do nó não pode ser vazio.");
}

xmlNode* NewElement(xmlDoc* document, std::string_view name) {
  RequireName(name);
  // The document's dictionary holds each name once, however many elements carry it.
  const xmlChar* shared_name = Allocated(xmlDictLookup(document->dict, Bytes(name), SizeOf(name)));
  return Allocated(xmlNewDocNodeEatName(document, nullptr, const_cast<xmlChar*>(shared_name), nullptr));
}

/// Runs libxml2's serialiser, which `save` points at a document or a node.
std::string Serialise(TSaveOptions options, auto save) {
  const libxml::ErrorTrap errors;
  const int flags = XML_SAVE_AS_XML | (options.declaration ? 0 : XML_SAVE_NO_DECL) |
                    (options.indent ? XML_SAVE_FORMAT : 0) | (options.self_closing ? 0 : XML_SAVE_NO_EMPTY);
  const auto append = [](void* text, const char* bytes, int size) noexcept {
    try {
      static_cast<std::string*>(text)->append(bytes, size);
      return size;
    } catch (const std::bad_alloc&) {
      return -1;
    }
  };
  std::string text;
  xmlSaveCtxt* const saver = Allocated(xmlSaveToIO(append, nullptr, &text, "UTF-8", flags));
  const bool saved = save(saver) >= 0;
  if (xmlSaveClose(saver) < 0 || !saved) throw EZUZeXmlException(errors.Message());
  return text;
}

}  // namespace

TZUZeXmlNodeType TZUZeXmlNode::NodeType() const {
  const auto type = node_ ? static_cast<TZUZeXmlNodeType>(node_->type) : ntUnknown;
  return OneOf(type, ntElement, ntText, ntCData, ntProcessingInstr, ntComment) ? type : ntUnknown;
}

std::string_view TZUZeXmlNode::Name() const { return View(node_ ? node_->name : nullptr); }

std::string_view TZUZeXmlNode::LocalName() const { return Name().substr(Name().find(':') + 1); }

std::string TZUZeXmlNode::Content() const {
  if (!node_) return {};
  const xmlNode* const child = node_->children;
  if (child && !child->next && child->type == XML_TEXT_NODE) return std::string(View(child->content));
  return libxml::Take(xmlNodeGetContent(node_));
}

std::string TZUZeXmlNode::OuterXml() const {
  if (!node_) return {};
  return Serialise({.declaration = false, .indent = false}, [&](xmlSaveCtxt* to) { return xmlSaveTree(to, node_); });
}

std::string TZUZeXmlNode::InnerXml() const {
  std::string text;
  for (const TZUZeXmlNode child : Childrens()) text += child.OuterXml();
  return text;
}

std::optional<std::string> TZUZeXmlNode::FindAttribute(std::string_view name) const {
  xmlChar* const value = node_ ? xmlGetNoNsProp(node_, Chars(std::string(name))) : nullptr;
  return value ? std::optional(libxml::Take(value)) : std::nullopt;
}

std::vector<TZUZeXmlAttribute> TZUZeXmlNode::Attributes() const {
  std::vector<TZUZeXmlAttribute> attributes;
  if (NodeType() != ntElement) return attributes;
  for (const xmlAttr* attribute = node_->properties; attribute; attribute = attribute->next) {
    attributes.push_back({std::string(View(attribute->name)), Attribute(View(attribute->name))});
  }
  return attributes;
}

std::vector<TZUZeXmlNamespace> TZUZeXmlNode::Namespaces() const {
  std::vector<TZUZeXmlNamespace> namespaces;
  if (NodeType() != ntElement) return namespaces;
  for (const xmlNs* declaration = node_->nsDef; declaration; declaration = declaration->next) {
    namespaces.push_back({std::string(View(declaration->prefix)), std::string(View(declaration->href))});
  }
  return namespaces;
}

TZUZeXmlNode TZUZeXmlNode::Parent() const {
  const TZUZeXmlNode parent(node_ ? node_->parent : nullptr);
  return parent.NodeType() == ntElement ? parent : TZUZeXmlNode();
}

TZUZeXmlNodeArray TZUZeXmlNode::Childrens() const {
  return AllFrom(FirstChild(node_), [](const xmlNode*, std::string_view) { return true; }, {});
}

TZUZeXmlNode TZUZeXmlNode::Find(std::string_view name) const {
  return TZUZeXmlNode(FirstFrom(FirstChild(node_), HasName, name));
}

TZUZeXmlNodeArray TZUZeXmlNode::FindAll(std::string_view name) const {
  return AllFrom(FirstChild(node_), HasName, name);
}

TZUZeXmlNode TZUZeXmlNode::FindAnyNs(std::string_view local_name) const {
  return TZUZeXmlNode(FirstFrom(FirstChild(node_), HasLocalName, local_name));
}

TZUZeXmlNodeArray TZUZeXmlNode::FindAllAnyNs(std::string_view local_name) const {
  return AllFrom(FirstChild(node_), HasLocalName, local_name);
}

TZUZeXmlNode TZUZeXmlNode::FindNext() const {
  return TZUZeXmlNode(FirstFrom(node_ ? node_->next : nullptr, HasName, Name()));
}

TZUZeXmlNode TZUZeXmlNode::FindDescendant(std::string_view local_name) const {
  if (!node_ || HasLocalName(node_, local_name)) return *this;
  // The parser bounds the depth of a tree, and with it this recursion.
  for (xmlNode* child = node_->children; child; child = child->next) {
    if (const TZUZeXmlNode found = TZUZeXmlNode(child).FindDescendant(local_name)) return found;
  }
  return {};
}

TZUZeXmlNode TZUZeXmlNode::AddChild(std::string_view name, std::string_view uri, std::string_view prefix) const {
  const TZUZeXmlNode child(xmlAddChild(node_, NewElement(Existing()->doc, name)));
  if (!uri.empty()) child.SetNamespace(uri, prefix);
  return child;
}

void TZUZeXmlNode::AppendChild(TZUZeXmlNode child) const {
  xmlNode* const parent = Existing();
  if (!child) return;
  xmlUnlinkNode(child.node_);
  xmlAddChild(parent, child.node_);
}

void TZUZeXmlNode::ImportXml(std::string_view fragment) const {
  xmlNode* const parent = Existing();
  const auto scratch = libxml::Parse(std::string("<a>").append(fragment).append("</a>"));
  for (xmlNode* node = xmlDocGetRootElement(scratch.get())->children; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) xmlAddChild(parent, Allocated(xmlDocCopyNode(node, parent->doc, 1)));
  }
}

void TZUZeXmlNode::SetContent(std::string_view text) const {
  xmlDoc* const document = Existing()->doc;
  const std::string clean = ToXmlCharacters(text);
  if (const std::optional<std::string_view> section = CdataContent(clean)) {
    xmlAddChild(node_, Allocated(xmlNewCDataBlock(document, Bytes(*section), SizeOf(*section))));
  } else if (!clean.empty()) {
    xmlAddChild(node_, Allocated(xmlNewDocTextLen(document, Bytes(clean), SizeOf(clean))));
  }
}

void TZUZeXmlNode::SetName(std::string_view name) const {
  RequireName(name);
  xmlNodeSetName(Existing(), Chars(std::string(name)));
}

void TZUZeXmlNode::SetAttribute(std::string_view name, std::string_view value) const {
  if (name.empty()) throw EZUZeXmlException("O nome do atributo não pode ser vazio.");
  if (!xmlSetProp(Existing(), Chars(std::string(name)), Chars(ToXmlCharacters(value)))) {
    throw EZUZeXmlException("Erro ao adicionar atributo");
  }
}

void TZUZeXmlNode::SetNamespace(std::string_view uri, std::string_view prefix) const {
  if (IsBlank(uri)) throw EZUZeXmlException("Erro Namespace não pode ser vazio ou nulo");
  if (!xmlNewNs(Existing(), Chars(std::string(uri)), IsBlank(prefix) ? nullptr : Chars(std::string(prefix)))) {
    throw EZUZeXmlException("Erro ao adicionar namespace");
  }
}

void TZUZeXmlNode::Remove() {
  xmlUnlinkNode(Existing());
  xmlFreeNode(node_);
  node_ = nullptr;
}

xmlNode* TZUZeXmlNode::Existing() const {
  if (!node_) throw EZUZeXmlException("XmlNode não pode ser nulo.");
  return node_;
}

TZUZeXmlDocument::TZUZeXmlDocument(std::string_view root_name, std::string_view uri, std::string_view prefix) {
  if (!root_name.empty()) CreateRoot(root_name, uri, prefix);
}

TZUZeXmlNode TZUZeXmlDocument::Root() const {
  return TZUZeXmlNode(document_ ? xmlDocGetRootElement(document_.get()) : nullptr);
}

TZUZeXmlNode TZUZeXmlDocument::CreateRoot(std::string_view name, std::string_view uri, std::string_view prefix) {
  libxml::Initialise();
  document_.reset(Allocated(xmlNewDoc(Bytes("1.0"))));
  document_->dict = Allocated(xmlDictCreate());
  document_->encoding = xmlCharStrdup("UTF-8");
  xmlDocSetRootElement(document_.get(), NewElement(document_.get(), name));
  if (!uri.empty()) Root().SetNamespace(uri, prefix);
  return Root();
}

void TZUZeXmlDocument::LoadFromXml(std::string_view text) {
  document_.reset(libxml::Parse(text).release());
  // Without a named encoding libxml2 would write accents in attributes as character references.
  if (!document_->encoding) document_->encoding = xmlCharStrdup("UTF-8");
}

void TZUZeXmlDocument::LoadFromFile(const std::string& path) { LoadFromXml(platform::ReadFile(path)); }

std::string TZUZeXmlDocument::Xml() const {
  if (!document_) return {};
  std::string text = Serialise(SaveOptions, [&](xmlSaveCtxt* to) { return xmlSaveDoc(to, document_.get()); });
  if (!SaveOptions.indent && text.ends_with('\n')) text.pop_back();
  return text;
}

void TZUZeXmlDocument::SaveToFile(const std::string& path) const { platform::WriteFile(path, Xml()); }

void TZUZeXmlDocument::Deleter::operator()(xmlDoc* document) const { xmlFreeDoc(document); }

}  // namespace zarvo::dfe
