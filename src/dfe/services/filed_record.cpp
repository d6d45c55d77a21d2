#include "dfe/services/filed_record.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/legal_record.h"
#include "dfe/validation/access_key.h"
#include "platform/files.h"

namespace zarvo::dfe {

DateTime IssueMonthOf(std::string_view key) {
  const std::string characters = KeyCharacters(key);
  const int year = StrToIntDef(Mid(characters, 2, 2), -1);
  const int month = StrToIntDef(Mid(characters, 4, 2), 0);
  return year < 0 || month < 1 || month > 12 ? DateTime() : DateTime(2000 + year, month, 1);
}

std::optional<std::string> FiledFileOf(Component& owner, std::string_view key, const FileOrigin& origin,
                                       std::optional<std::string_view> model) {
  TArquivosConf& files = owner.Configuracoes.Arquivos;
  const std::string characters = KeyCharacters(key);
  const std::string name = characters + std::string(owner.Traits().file_suffix);
  // Nothing of the key was saved before the month of its document's issue.
  FileOrigin issued = origin;
  issued.Data = IssueMonthOf(characters);
  std::vector<std::string> folders = files.DocumentFoldersSince(issued, model);
  // A key has one file, and most keys lie in today's folder from their first saving to their record: that one, the
  // last, is looked at first.
  std::rotate(folders.begin(), folders.end() - 1, folders.end());

  for (const std::string& folder : folders) {
    if (std::string path = platform::JoinPath(folder, name); platform::FileExists(path)) return path;
  }
  // Where the settings have put the documents elsewhere since the text went out.
  const std::string sent = SentFile(files.PathSalvar(), name);
  if (!platform::FolderOf(sent).empty() && platform::FileNameOf(sent) == name && platform::FileExists(sent)) {
    return sent;
  }
  // Events filed when no text of the key was at hand: its record belongs beside them.
  const std::string events = fmt::format("{}-{}DFe.xml", characters, owner.Traits().name);
  for (const std::string& folder : folders) {
    if (platform::FileExists(platform::JoinPath(folder, events))) return platform::JoinPath(folder, name);
  }
  return std::nullopt;
}

std::optional<std::string> FiledFileOf(Component& owner, std::string_view key) {
  const std::string characters = KeyCharacters(key);
  return FiledFileOf(owner, characters, {.CNPJ = ExtrairCNPJCPFChaveAcesso(characters)},
                     owner.ModelFolderOf(characters));
}

}  // namespace zarvo::dfe
