// A note's XML and alerts, in forms that are short to compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nfe/xml/ZUZeNFe.XmlWriter.h"

namespace zarvo::nfe {

class WrittenNote {
 public:
  explicit WrittenNote(TNFe note, const TNFeXmlWriterOptions& options = {});

  /// The first element of that name.
  TZUZeXmlNode Element(std::string_view name) const { return document_.Root().FindDescendant(name); }
  /// Its content as "a=1 b(c=2 d=3)"; "absent" without the element.
  std::string Outline(std::string_view name) const;
  /// The names of its children, separated by blanks.
  std::string Children(std::string_view name) const;

  std::string xml;
  /// As "ID/tag: message".
  std::vector<std::string> alerts;

 private:
  TZUZeXmlDocument document_;
};

TZUZeXmlNodeArray ChildElements(TZUZeXmlNode parent);

}  // namespace zarvo::nfe
