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
    files_ = platform::ListFiles(folder, kExtension);
    folder_ = folder;
  }
  if (files_.empty()) throw EZUZeDFeException("Nenhum arquivo de Schema encontrado na pasta: \r\n" + folder);

  const std::string stem = LowerCase(name) + kVersionMark;
  const std::string exact = (version == LayoutVersion() ? LowerCase(name) : stem + version.ToString()) + kExtension;
  SchemaFile best;
  for (const std::string& file : files_) {
    const std::string lower = LowerCase(file);
    if (lower == exact) return {platform::JoinPath(folder, file), version};
    if (!lower.starts_with(stem)) continue;
    const auto offered = LayoutVersion::Parse(ExtrairVersaoNomeArquivoSchema(lower)).value_or(LayoutVersion());
    if (offered > best.version && offered <= version) best = {platform::JoinPath(folder, file), offered};
  }
  return best;
}

std::string ExtrairVersaoNomeArquivoSchema(std::string_view ArqSchema) {
  return RetornarConteudoEntre(ArqSchema, kVersionMark, kExtension);
}

}  // namespace zarvo::dfe
