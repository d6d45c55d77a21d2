/*
 * Finds elements in XML text and cuts them out by scanning the tags, without building a tree.
 * NextTag is the base: it yields start and end tags in order, and ElementAt pairs a start tag with
 * its end tag by counting. The finders differ in where they look and how they treat a repeated
 * name. Their results are views into the text they were given, which must outlive them, while the
 * functions that add a namespace or a new root return strings of their own. An element whose end
 * tag is missing counts as not found.
 */
#include "dfe/xml/element_text.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/xml/declaration.h"

namespace zarvo::dfe {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kWhiteSpace = " \t\r\n";

// Positions count from the start of the text given to NextTag, and the name keeps its prefix.
struct Tag {
  std::size_t begin;
  std::size_t end;  ///< Past the ">".
  std::string_view name;
  bool closes;
  bool self_closing;
};

// A missing marker gives kNone, and a search from there finds nothing, so an unclosed comment ends
// the scan in NextTag.
std::size_t Past(std::string_view xml, std::string_view marker, std::size_t from) {
  const std::size_t found = xml.find(marker, from);
  return found == kNone ? kNone : found + marker.size();
}

/// An attribute's value may hold a ">". Byte by byte, since a search for any of several bytes searches for each of
/// them at every byte, and this runs over whole documents.
std::size_t EndOfTag(std::string_view xml, std::size_t begin) {
  for (std::size_t at = begin; at < xml.size(); ++at) {
    if (xml[at] == '>') return at + 1;
    if (xml[at] == '"' || xml[at] == '\'') {
      // Jumps to the closing quote, which the loop's increment then passes. For a tag a at 0 whose
      // attribute b holds x>y, the ">" at 7 is skipped and the one at 10 gives 11. An unclosed
      // quote gives kNone.
      at = xml.find(xml[at], at + 1);
      if (at == kNone) break;
    }
  }
  return kNone;
}

bool EndsName(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>'; }

std::optional<Tag> NextTag(std::string_view xml, std::size_t from) {
  for (std::size_t begin = xml.find('<', from); begin != kNone; begin = xml.find('<', from)) {
    const std::string_view rest = xml.substr(begin);
    // What looks like a tag inside a comment, a CDATA section or an instruction is not one, so
    // these are skipped whole. They are tested before EndOfTag, which would take a ">" or a quote
    // in their text for part of a tag.
    if (rest.starts_with("<!--")) {
      from = Past(xml, "-->", begin);
    } else if (rest.starts_with("<![CDATA[")) {
      from = Past(xml, "]]>", begin);
    } else if (rest.starts_with("<?")) {
      from = Past(xml, "?>", begin);
    } else if (const std::size_t end = EndOfTag(xml, begin); end != kNone) {
      const bool closes = rest.starts_with("</");
      // This may reach past the tag, but the name ends at the tag's ">" at the latest.
      const std::string_view inside = rest.substr(closes ? 2 : 1, end - begin);
      const std::string_view name = inside.substr(0, std::ranges::find_if(inside, EndsName) - inside.begin());
      // The shortest tag has two characters, so end - 2 does not fall before begin.
      return Tag{begin, end, name, closes, xml[end - 2] == '/'};
    } else {
      break;
    }
  }
  return std::nullopt;
}

// `start` must not be an end tag. Only tags of the same full name count: an element inside another
// of its name takes the depth from 1 to 2, its end tag back to 1, and the outer end tag to 0. A
// self-closing tag opens and closes at once, so it is passed over.
std::optional<ElementText> ElementAt(std::string_view xml, const Tag& start) {
  const std::string_view start_tag = xml.substr(start.begin, start.end - start.begin);
  if (start.self_closing) return ElementText{start.name, start_tag, {}, start_tag};
  int depth = 1;
  for (auto tag = NextTag(xml, start.end); tag; tag = NextTag(xml, tag->end)) {
    if (tag->name != start.name || tag->self_closing) continue;
    depth += tag->closes ? -1 : 1;
    if (depth == 0) {
      return ElementText{start.name, start_tag, xml.substr(start.end, tag->begin - start.end),
                         xml.substr(start.begin, tag->end - start.begin)};
    }
  }
  return std::nullopt;
}

/// "xmlns", or "xmlns:" and the name's prefix.
std::string NamespaceAttribute(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == kNone ? "xmlns" : fmt::format("xmlns:{}", name.substr(0, colon));
}

bool DeclaresNamespace(const ElementText& element) {
  std::string tag(element.start_tag);
  // XML allows white space around the equals sign, so it is removed before the search. The "=" in
  // the search keeps "xmlns:ds" from passing for "xmlns".
  std::erase_if(tag, [](char c) { return kWhiteSpace.find(c) != kNone; });
  return Contains(tag, NamespaceAttribute(element.name) + "=");
}

}  // namespace

// Without a colon, find gives npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

std::optional<ElementText> FirstElement(std::string_view xml) {
  const std::optional<Tag> tag = NextTag(xml, 0);
  return tag && !tag->closes ? ElementAt(xml, *tag) : std::nullopt;
}

std::optional<ElementText> FindElement(std::string_view xml, std::string_view local_name, NameCase name_case) {
  for (auto tag = NextTag(xml, 0); tag; tag = NextTag(xml, tag->end)) {
    const std::string_view name = LocalName(tag->name);
    const bool wanted = name_case == NameCase::kExact ? name == local_name : SameText(name, local_name);
    // The first start tag of the name settles the result: when its end tag is missing, no later
    // one is tried.
    if (wanted && !tag->closes) return ElementAt(xml, *tag);
  }
  return std::nullopt;
}

std::optional<ElementText> FindDocumentElement(std::string_view xml, std::string_view local_name) {
  const std::optional<ElementText> root = FirstElement(xml);
  if (!root) return std::nullopt;
  // A second element of the name anywhere, even inside the first, could be taken for the document by some reader.
  int count = 0;
  for (auto tag = NextTag(xml, 0); tag; tag = NextTag(xml, tag->end)) {
    if (!tag->closes && LocalName(tag->name) == local_name && ++count > 1) return std::nullopt;
  }
  if (LocalName(root->name) == local_name) return root;
  const std::string_view children = root->content;
  for (auto tag = NextTag(children, 0); tag && !tag->closes;) {
    const std::optional<ElementText> child = ElementAt(children, *tag);
    if (!child) return std::nullopt;
    if (LocalName(child->name) == local_name) return child;
    // Steps over the whole child, so that only direct children of the root are compared; a match
    // deeper down gives none.
    tag = NextTag(children, tag->begin + child->whole.size());
  }
  return std::nullopt;
}

std::vector<ElementText> FindElements(std::string_view xml, std::string_view local_name) {
  std::vector<ElementText> elements;
  while (const auto element = FindElement(xml, local_name)) {
    elements.push_back(*element);
    // The search goes on after the end tag, so an element of the same name inside a match stays
    // part of it and is not listed. Only the local view shrinks; those already collected keep
    // their place in the text.
    xml.remove_prefix(static_cast<std::size_t>(element->whole.data() - xml.data()) + element->whole.size());
  }
  return elements;
}

std::string_view ElementContent(std::string_view xml, std::string_view local_name) {
  // An empty element and a missing one both give an empty view.
  return FindElement(xml, local_name).value_or(ElementText()).content;
}

std::string WithNamespace(const ElementText& element, std::string_view uri) {
  std::string text(element.whole);
  if (!DeclaresNamespace(element)) {
    // The attribute goes right after the "<" and the name: at position 4 for a name of three
    // characters.
    text.insert(1 + element.name.size(), fmt::format(R"( {}="{}")", NamespaceAttribute(element.name), uri));
  }
  return text;
}

std::string ProtocolText(const ElementText& element, std::string_view uri) {
  // An element cut out of its document loses the prefix declarations of its ancestors, so a
  // prefixed name needs its own.
  return Contains(element.name, ":") ? WithNamespace(element, uri) : std::string(element.whole);
}

std::string ObterDFeXML(std::string_view xml, std::string_view Grupo, std::string_view uri) {
  const std::string declaration(ObtemDeclaracaoXML(xml));
  const auto element = FindElement(xml, Grupo, NameCase::kIgnored);
  if (!element) return {};
  // The name matches to the letter, so the start tag stays, attributes included. A prefix or
  // another letter case leads to the new root below, which takes over the content alone.
  if (element->name == Grupo) return declaration + WithNamespace(*element, uri);
  return fmt::format(R"({0}<{1} xmlns="{2}">{3}</{1}>)", declaration, Grupo, uri, element->content);
}

}  // namespace zarvo::dfe
