// Validates documents against XML schemas, which are compiled once and again only when one of their files changes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe {

class SchemaValidator {
 public:
  SchemaValidator();
  ~SchemaValidator();

  /// Gives the reason for false in `MsgErro`.
  bool Validar(std::string_view text, const std::string& schema_path, std::string& MsgErro);
  /// The same on a tree as the parser builds it: `element` alone, or the whole document when it is none.
  bool Validar(const TZUZeXmlDocument& document, TZUZeXmlNode element, const std::string& schema_path,
               std::string& MsgErro);

 private:
  class Schema;

  std::map<std::string, std::unique_ptr<Schema>> schemas_;
};

}  // namespace zarvo::dfe
