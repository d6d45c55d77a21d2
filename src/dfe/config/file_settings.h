// Which files are saved, and the folder that each of them goes to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "dfe/codes/event_types.h"
#include "dfe/config/settings_group.h"
#include "dfe/config/settings_ini.h"

namespace zarvo::dfe {

/// The kinds of sub-folder.
enum class TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };
using enum TTagOrdenacaoPath;

struct TDownloadConf {
  std::string PathDownload;  ///< Takes `PathSalvar` at the first download, when empty.
  bool SepararPorNome = false;
};

/// What a file's sub-folders are named after.
struct FileOrigin {
  std::string CNPJ;  ///< Without digits, the certificate's.
  std::string IE;
  DateTime Data;  ///< Zero is now.
};

/// The three families keep the same settings; only some INI keys carry the family's name.
class TArquivosConf : public SettingsGroup {
 public:
  using SettingsGroup::SettingsGroup;

  bool Salvar = true;  ///< Saves documents and answers.
  bool SalvarEvento = false;
  bool SalvarApenasProcessados = false;  ///< A document is saved when it is authorised, not yet when it is signed.
  bool EmissaoPath = false;              ///< A document's date folders follow its emission date, not today.

  /// Empty ones stand for `PathSalvar`.
  std::string PathDocumento;
  std::string PathInu;
  std::string PathEvento;
  TDownloadConf DownloadDFe;

  /// The writers look a missing municipality code or name up in the table file `PathArquivoMunicipios`.
  bool NormatizarMunicipios = false;
  std::string PathArquivoMunicipios;

  // In a component, these three default to "Docs", "Schemas" and the service table's name with ".ini", all beside the
  // host program. The folders end in a delimiter.

  std::string PathSalvar() const;
  void SetPathSalvar(std::string_view folder) { save_folder_ = folder; }
  std::string PathSchemas() const;
  void SetPathSchemas(std::string_view folder) { schema_folder_ = folder; }
  /// A file that, where it exists, replaces the embedded service table.
  std::string IniServicos() const;
  void SetIniServicos(std::string_view path) { service_file_ = path; }

  // Sub-folders

  bool SepararPorCNPJ = false;
  bool SepararPorIE = false;
  bool SepararPorModelo = false;
  bool SepararPorAno = false;
  bool AdicionarLiteral = false;
  /// Days need months: turning the one on, or the other off, takes both along.
  bool SepararPorMes() const { return by_month_; }
  void SetSepararPorMes(bool on);
  bool SepararPorDia() const { return by_day_; }
  void SetSepararPorDia(bool on);
  /// While this is empty, each `GetPath` fills it from the switches above; from then on it decides.
  std::vector<TTagOrdenacaoPath> OrdenacaoPath;

  // Each of these creates the folder that it gives.

  /// `APath`, or `PathSalvar` for an empty one, with the sub-folders. An empty `ModeloDescr` is the component's model.
  std::string GetPath(std::string_view APath, std::string_view ALiteral, const FileOrigin& origin = {},
                      std::string_view ModeloDescr = {});
  /// The model's name ("NFCe") is the literal too; by default it is the component's, or else the family's.
  std::string GetPathDocumento(const FileOrigin& origin = {}, std::optional<std::string_view> ModeloDescr = {});
  std::string GetPathInu(const FileOrigin& origin = {}, std::string_view ModeloDescr = {});
  /// The folders that `GetPathDocumento` gives for `origin` on each day from that of `origin.Data` to today, the
  /// earliest first and each once: those in which a document of that day of issue may have been filed. Creates none.
  std::vector<std::string> DocumentFoldersSince(const FileOrigin& origin,
                                                std::optional<std::string_view> ModeloDescr = {});
  std::string GetPathEvento(TdfeTpEvento tipoEvento, const FileOrigin& origin = {});
  /// A download's folder is of the model of the document that it is or speaks of; empty is the component's.
  std::string GetPathDownload(std::string_view xNome, const FileOrigin& origin = {}, std::string_view ModeloDescr = {});
  std::string GetPathDownloadEvento(TdfeTpEvento tipoEvento, std::string_view xNome, const FileOrigin& origin = {},
                                    std::string_view ModeloDescr = {});

  void Bind(const SettingsIni& ini);

 private:
  void BindFamilyKeys(const SettingsIni& ini);
  std::string OrBesideProgram(std::string_view path, std::string_view default_name) const;
  void FillOrdenacaoPath();
  /// `GetPath` and `GetPathDocumento` without creating the folder.
  std::string PathOf(std::string_view APath, std::string_view ALiteral, const FileOrigin& origin,
                     std::string_view ModeloDescr);
  std::string DocumentFolder(const FileOrigin& origin, std::optional<std::string_view> ModeloDescr);
  std::string CnpjFolder(std::string_view CNPJ) const;
  std::string DateFolders(DateTime date) const;
  std::string DownloadBase(std::string_view xNome);
  std::string EventFolder(std::string_view base, TdfeTpEvento type, const FileOrigin& origin,
                          std::string_view ModeloDescr = {});

  std::string save_folder_;
  std::string schema_folder_;
  std::string service_file_;
  bool by_month_ = false;
  bool by_day_ = false;
};

}  // namespace zarvo::dfe
