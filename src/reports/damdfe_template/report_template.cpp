/*
 * Reads a report template from XML into a tree of elements and rejects elements and attributes
 * that the format does not know. Parsing checks the root's name, version and attributes, then
 * walks down recursively: each element is held against a table of rules for its attributes and
 * text, and against the list of elements that its parent admits. The first problem ends the
 * reading with an EReportError that names the template.
 */
#include "reports/damdfe_template/report_template.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "platform/files.h"
#include "reports/engine/error.h"

namespace zarvo::reports::damdfe_template {
namespace {

constexpr std::string_view kRoot = "zarvo-report";
constexpr std::string_view kVersion = "1";

constexpr std::string_view kBlockAttributes =
    "if width share height least-height most-height padding frame fill growing valign at";

/// What the format allows: the attributes of each element, besides those of every block, and whether it has text.
struct ElementRule {
  std::string_view name;
  std::string_view attributes;
  // True lets the element take kBlockAttributes as well. An entry that leaves out the last two
  // values is thus a block without text.
  bool block = true;
  bool text = false;
};

// A new element needs an entry here and a place in kTopLevel, kBlocks or InnerOf; Read rejects one
// that lacks either.
constexpr ElementRule kRules[] = {
    {"variable", "name value", false},
    {"page-header", "if", false},
    {"page-footer", "if", false},
    {"backdrop", "if", false},
    {"band", "if dataset split fill new-page", false},
    {"continued", "", false},
    {"col", "title share align", false, true},
    {"column", ""},
    {"row", ""},
    {"layers", ""},
    {"repeat", "dataset"},
    {"cell", "title align", true, true},
    {"heading", "", true, true},
    {"label", "font size bold italic align color", true, true},
    {"memo", "font size bold italic align color", true, true},
    {"notice", "", true, true},
    {"watermark", "font size bold color angle", true, true},
    {"barcode", "value symbology", true},
    {"qrcode", "name value side", true},
    {"picture", "field fit", true},
    {"table", "dataset titles-only", true},
    {"space", ""},
    {"rule", ""},
};

/// Which elements may stand where.
constexpr std::string_view kTopLevel = "variable page-header page-footer backdrop band";
constexpr std::string_view kBlocks =
    "column row layers repeat cell heading label memo notice watermark barcode qrcode picture table space rule";

/// Whether `word` is one of the words of `list`, which are split by single spaces. Asked for every element and
/// attribute of a template, so the list is walked where it stands.
bool Listed(std::string_view list, std::string_view word) {
  // Compares whole words: in "if dataset" it tries "if" at 0, then "dataset" at 3, and ends when
  // start becomes 11, past the length of 10. So "set" is not found, though the list contains those
  // letters.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    if (list.substr(start, end - start) == word) return true;
    start = end + 1;
  }
  return false;
}

/// The elements that may stand in one of that name.
std::string InnerOf(std::string_view name) {
  if (name == "table") return "col";
  if (name == "band") return std::string(kBlocks) + " continued";
  if (Listed("column row layers repeat continued page-header page-footer backdrop", name)) return std::string(kBlocks);
  // Empty means that the element admits no child elements, and Read fails on meeting one.
  return {};
}

const ElementRule* RuleOf(std::string_view name) {
  const auto found = std::ranges::find(kRules, name, &ElementRule::name);
  return found == std::end(kRules) ? nullptr : &*found;
}

class Reader {
 public:
  explicit Reader(const std::string& source) : source_(source) {}

  [[noreturn]] void Fail(std::string_view problem) const {
    throw EReportError(fmt::format("Modelo de relatório \"{}\" inválido: {}", source_, problem));
  }

  TemplateElement Read(const dfe::TZUZeXmlNode& node, std::string_view allowed) const {
    TemplateElement element{.name = std::string(node.LocalName())};
    const ElementRule* rule = RuleOf(element.name);
    if (rule == nullptr || !Listed(allowed, element.name)) {
      Fail(fmt::format("o elemento <{}> não cabe em <{}>", element.name, node.Parent().LocalName()));
    }
    for (const dfe::TZUZeXmlAttribute& attribute : node.Attributes()) {
      if (!Listed(rule->attributes, attribute.Name) && !(rule->block && Listed(kBlockAttributes, attribute.Name))) {
        Fail(fmt::format("o elemento <{}> não tem o atributo {}", element.name, attribute.Name));
      }
      element.attributes.emplace(attribute.Name, attribute.Content);
    }
    const std::string inner = InnerOf(element.name);
    for (const dfe::TZUZeXmlNode& child : node.Childrens()) {
      if (child.NodeType() == dfe::ntElement) {
        if (inner.empty()) Fail(fmt::format("o elemento <{}> não contém outros", element.name));
        // Children are read with this element's own list, so nesting is checked at every level.
        element.children.push_back(Read(child, inner));
      } else if (child.NodeType() == dfe::ntText || child.NodeType() == dfe::ntCData) {
        element.text += child.Content();
      }
    }
    // Trimming comes before the check, or the line breaks and indentation between child elements
    // would count as text in elements that take none.
    element.text = Trim(element.text);
    if (!rule->text && !element.text.empty()) Fail(fmt::format("o elemento <{}> não tem texto", element.name));
    if (element.name == "variable" && element.Attribute("name").empty()) Fail("uma variável sem nome");
    return element;
  }

 private:
  // Only a reference, so the string has to outlive the reader; Parse moves it away after the last
  // use.
  const std::string& source_;
};

}  // namespace

// A missing attribute and an empty one look the same to the caller.
std::string TemplateElement::Attribute(std::string_view key) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? std::string() : found->second;
}

ReportTemplate ReportTemplate::Parse(std::string_view text, std::string source) {
  const Reader reader(source);
  dfe::TZUZeXmlDocument document;
  try {
    document.LoadFromXml(text);
  } catch (const dfe::EZUZeXmlException& error) {
    reader.Fail(fmt::format("não é um documento XML ({})", error.what()));
  }
  const dfe::TZUZeXmlNode root = document.Root();
  // Name and version are checked before the attributes, so that a file of another format is
  // reported as such and not by its first unknown attribute.
  if (root.LocalName() != kRoot) {
    reader.Fail(fmt::format("está em outro formato: o elemento raiz é <{}>, e não <{}>", root.LocalName(), kRoot));
  }
  if (root.Attribute("version") != kVersion) {
    reader.Fail(
        fmt::format("a versão do formato é \"{}\", e só a versão {} é conhecida", root.Attribute("version"), kVersion));
  }
  TemplateElement element{.name = std::string(kRoot)};
  for (const dfe::TZUZeXmlAttribute& attribute : root.Attributes()) {
    if (!Listed("version title width height margins caption-size value-size heading-size", attribute.Name)) {
      reader.Fail(fmt::format("o elemento <{}> não tem o atributo {}", kRoot, attribute.Name));
    }
    element.attributes.emplace(attribute.Name, attribute.Content);
  }
  for (const dfe::TZUZeXmlNode& child : root.Childrens()) {
    // Text directly under the root is passed over, while in an element that takes no text it is an
    // error.
    if (child.NodeType() == dfe::ntElement) element.children.push_back(reader.Read(child, kTopLevel));
  }
  return {std::move(element), std::move(source)};
}

ReportTemplate ReportTemplate::Load(const std::string& path) {
  std::string text;
  try {
    text = platform::ReadFile(path);
  } catch (const EZUZeException& error) {
    throw EReportError(fmt::format("Modelo de relatório \"{}\" ilegível: {}", path, error.what()));
  }
  // Stands outside the try, so that only a failed read is reported as unreadable.
  return Parse(text, path);
}

Variables ReportTemplate::DeclaredVariables() const {
  Variables variables;
  for (const TemplateElement& element : root_.children) {
    if (element.name != "variable") continue;
    const std::string value = element.Attribute("value");
    // The words true and false become booleans in any letter case, an empty or missing value
    // counts as false, and everything else stays text, so "1" is not a number. When a name is
    // declared twice, the later value replaces the earlier.
    variables[element.Attribute("name")] = SameText(value, "true")                     ? Value(true)
                                           : SameText(value, "false") || value.empty() ? Value(false)
                                                                                       : Value(value);
  }
  return variables;
}

}  // namespace zarvo::reports::damdfe_template
