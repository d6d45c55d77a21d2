// The XML object model: a document that owns a libxml2 tree, and light handles to its nodes. All text is UTF-8.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"

struct _xmlDoc;   // NOLINT(bugprone-reserved-identifier): libxml2's name
struct _xmlNode;  // NOLINT(bugprone-reserved-identifier): libxml2's name

namespace zarvo::dfe {

class EZUZeXmlException : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

/// What one text may hold, so that a text from outside cannot make the parser take minutes or gigabytes: the largest
/// document, a note of 990 items, has some 100,000 tags and attributes, and none of its elements has ten attributes.
inline constexpr std::size_t kMostMarkup = 500'000;
inline constexpr std::size_t kMostAttributesOfAnElement = 64;

/// The tags and the attributes that parsing `text` would make, and never fewer, counted up to one past `most` in one
/// pass. Raises EZUZeXmlException for an element of more than `kMostAttributesOfAnElement` attributes.
std::size_t CountMarkup(std::string_view text, std::size_t most = kMostMarkup);
/// Raises EZUZeXmlException, saying which bound it passes, for a text that parsing would not take.
void RequireBoundedMarkup(std::string_view text);

/// The kinds of node that a document without a DTD can hold, with libxml2's numbers.
enum class TZUZeXmlNodeType { ntUnknown, ntElement, ntText = 3, ntCData, ntProcessingInstr = 7, ntComment };
using enum TZUZeXmlNodeType;

struct TZUZeXmlAttribute {
  std::string Name;
  std::string Content;
};

struct TZUZeXmlNamespace {
  std::string Prefixo;
  std::string Content;
};

class TZUZeXmlNode;
using TZUZeXmlNodeArray = std::vector<TZUZeXmlNode>;

/// A handle to a node, valid while the node is in its document. It may be missing, which tests false and reads as
/// empty, so searches can be chained: `root.Find("protNFe").Find("infProt").Find("nProt").Content()`.
class TZUZeXmlNode {
 public:
  TZUZeXmlNode() = default;
  explicit TZUZeXmlNode(_xmlNode* node) : node_(node) {}

  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const TZUZeXmlNode&) const = default;
  _xmlNode* Native() const { return node_; }

  TZUZeXmlNodeType NodeType() const;
  /// Holds a prefix only when the element was created with one: a parsed name is already local.
  std::string_view Name() const;
  std::string_view LocalName() const;
  /// The text of the node and all its descendants, with references resolved.
  std::string Content() const;
  std::string OuterXml() const;
  std::string InnerXml() const;

  /// The value of the attribute of that name and no namespace.
  std::optional<std::string> FindAttribute(std::string_view name) const;
  std::string Attribute(std::string_view name) const { return FindAttribute(name).value_or(""); }
  std::vector<TZUZeXmlAttribute> Attributes() const;
  /// Those declared on this very node.
  std::vector<TZUZeXmlNamespace> Namespaces() const;

  TZUZeXmlNode Parent() const;
  /// Of every kind, text included.
  TZUZeXmlNodeArray Childrens() const;

  // Searches among the child elements, by exact name or by local name.
  TZUZeXmlNode Find(std::string_view name) const;
  TZUZeXmlNodeArray FindAll(std::string_view name) const;
  TZUZeXmlNode FindAnyNs(std::string_view local_name) const;
  TZUZeXmlNodeArray FindAllAnyNs(std::string_view local_name) const;
  /// The next sibling element of the same name.
  TZUZeXmlNode FindNext() const;
  /// The first element of that local name at any depth, this one included.
  TZUZeXmlNode FindDescendant(std::string_view local_name) const;

  // Changes; on a missing node they raise EZUZeXmlException.

  TZUZeXmlNode AddChild(std::string_view name, std::string_view uri = {}, std::string_view prefix = {}) const;
  /// Moves a node of the same document behind this node's children; a missing one is ignored.
  void AppendChild(TZUZeXmlNode child) const;
  /// Appends the elements of a fragment and drops the text between them.
  void ImportXml(std::string_view fragment) const;
  /// Adds text behind the present content: as CDATA when it is exactly one such section.
  void SetContent(std::string_view text) const;
  void SetName(std::string_view name) const;
  void SetAttribute(std::string_view name, std::string_view value) const;
  /// Declares a namespace, as the default one when `prefix` is blank.
  void SetNamespace(std::string_view uri, std::string_view prefix = {}) const;
  /// Frees the node and all below it.
  void Remove();

 private:
  _xmlNode* Existing() const;

  _xmlNode* node_ = nullptr;
};

struct TSaveOptions {
  bool declaration = true;
  bool indent = true;
  bool self_closing = true;
};

/// The form in which documents are signed and sent: no declaration, one line, `<a></a>`.
inline constexpr TSaveOptions kCompactXml{.declaration = false, .indent = false, .self_closing = false};

class TZUZeXmlDocument {
 public:
  TZUZeXmlDocument() = default;
  explicit TZUZeXmlDocument(std::string_view root_name, std::string_view uri = {}, std::string_view prefix = {});

  /// Missing while the document is empty.
  TZUZeXmlNode Root() const;
  /// Replaces the whole tree by one new element.
  TZUZeXmlNode CreateRoot(std::string_view name, std::string_view uri = {}, std::string_view prefix = {});
  void Clear() { document_.reset(); }
  _xmlDoc* Native() const { return document_.get(); }

  /// A text that is malformed, has a DTD or holds more than `kMostMarkup` raises EZUZeXmlException and leaves the
  /// document as it was.
  void LoadFromXml(std::string_view text);
  void LoadFromFile(const std::string& path);

  std::string Xml() const;
  void SaveToFile(const std::string& path) const;

  TSaveOptions SaveOptions;

 private:
  struct Deleter {
    void operator()(_xmlDoc* document) const;
  };

  std::unique_ptr<_xmlDoc, Deleter> document_;
};

}  // namespace zarvo::dfe
