// The schema files that the user has installed, found by name and version: "nfe_v4.00.xsd".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dfe/codes/layout_version.h"

namespace zarvo::dfe {

/// Both are empty when no file fits.
struct SchemaFile {
  std::string path;
  LayoutVersion version;
};

/// Lists a folder once, and again when it is asked about another; each file found is remembered as long as the list.
class SchemaFolder {
 public:
  /// The file of that name, in any letter case, with the highest version up to `version`; when that is not set, the
  /// file without a version. Raises EZUZeDFeException for a folder without any schema.
  SchemaFile Find(const std::string& folder, std::string_view name, LayoutVersion version);

 private:
  /// What `Find` gives, looked for in the list.
  SchemaFile Search(std::string_view name, LayoutVersion version) const;

  std::string folder_;
  std::vector<std::string> files_;
  std::map<std::pair<std::string, LayoutVersion>, SchemaFile> found_;
};

/// "nfe_v4.00.xsd" gives "4.00".
std::string ExtrairVersaoNomeArquivoSchema(std::string_view ArqSchema);

}  // namespace zarvo::dfe
