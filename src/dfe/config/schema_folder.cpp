#include "dfe/config/schema_folder.h"

#include "base/text.h"
#include "dfe/exception.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr const char* kVersionMark = "_v";
constexpr const char* kExtension = ".xsd";

}  // namespace

SchemaFile SchemaFolder::Find(const std::string& folder, std::string_view name, LayoutVersion version) {
  if (folder != folder_ || files_.empty()) {
    found_.clear();
    files_ = platform::ListFiles(folder, kExtension);
    folder_ = folder;
  }
  if (files_.empty()) throw EZUZeDFeException("Nenhum arquivo de Schema encontrado na pasta: \r\n" + folder);

  std::pair<std::string, LayoutVersion> key(name, version);
  if (const auto known = found_.find(key); known != found_.end()) return known->second;
  return found_.emplace(std::move(key), Search(name, version)).first->second;
}

SchemaFile SchemaFolder::Search(std::string_view name, LayoutVersion version) const {
  const std::string stem = std::string(name) + kVersionMark;
  const std::string exact = (version == LayoutVersion() ? std::string(name) : stem + version.ToString()) + kExtension;
  SchemaFile best;
  // Every issue looks here, in a folder of a hundred schemas: only the names that start as wanted are copied.
  for (const std::string& file : files_) {
    if (SameText(file, exact)) return {platform::JoinPath(folder_, file), version};
    if (file.size() <= stem.size() || !SameText(std::string_view(file).substr(0, stem.size()), stem)) continue;
    const auto offered =
        LayoutVersion::Parse(ExtrairVersaoNomeArquivoSchema(LowerCase(file))).value_or(LayoutVersion());
    if (offered > best.version && offered <= version) best = {platform::JoinPath(folder_, file), offered};
  }
  return best;
}

std::string ExtrairVersaoNomeArquivoSchema(std::string_view ArqSchema) {
  return RetornarConteudoEntre(ArqSchema, kVersionMark, kExtension);
}

}  // namespace zarvo::dfe
