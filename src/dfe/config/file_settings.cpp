/*
 * Builds the folder paths under which documents, events and downloads are filed. A public path
 * method picks a base folder and a literal, and PathOf then adds one level for each entry of
 * OrdenacaoPath, in that order. The list is filled from the switches at first use, so code that
 * wants another order must set it beforehand. Created makes the folder at the end, except for
 * DocumentFoldersSince, which only computes names.
 */
#include "dfe/config/file_settings.h"

#include <algorithm>

#include "base/text.h"
#include "dfe/config/ZUZeDFeConfiguracoes.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "dfe/validation/document_number.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

// An empty part adds no level, so a missing number or name shortens the path instead of failing.
void Append(std::string& folder, std::string_view part) {
  if (!part.empty()) folder = platform::JoinPath(folder, part);
}

/// A folder that cannot be made is reported by the write that follows, which knows what is being lost.
std::string Created(std::string folder) {
  try {
    platform::CreateFolders(folder);
  } catch (const platform::EFileError&) {  // NOLINT(bugprone-empty-catch)
  }
  return folder;
}

}  // namespace

std::string TArquivosConf::OrBesideProgram(std::string_view path, std::string_view default_name) const {
  // Only a component gets the default; a configuration without a facade keeps the empty path as it
  // is.
  const bool takes_default = path.empty() && Facade() != nullptr;
  return takes_default ? platform::JoinPath(platform::ProgramFolder(), default_name) : std::string(path);
}

std::string TArquivosConf::PathSalvar() const {
  return platform::WithTrailingDelimiter(OrBesideProgram(Trim(save_folder_), "Docs"));
}

std::string TArquivosConf::PathSchemas() const {
  return platform::WithTrailingDelimiter(OrBesideProgram(Trim(schema_folder_), "Schemas"));
}

std::string TArquivosConf::IniServicos() const {
  // With the table name "ZUZeServicos" the default file is "ZUZeServicos.ini".
  return OrBesideProgram(service_file_, Configuration().WebServices.ResourceName + ".ini");
}

void TArquivosConf::SetSepararPorMes(bool on) {
  by_month_ = on;
  // Months off clears days, but months on leaves days as they were.
  by_day_ = by_day_ && on;
}

void TArquivosConf::SetSepararPorDia(bool on) {
  by_day_ = on;
  by_month_ = by_month_ || on;
}

// The order of these lines is the order of nesting. With all the switches off the list stays
// empty, so the next call tries again; once it has an entry, later changes to the switches no
// longer alter which levels exist.
void TArquivosConf::FillOrdenacaoPath() {
  if (SepararPorCNPJ) OrdenacaoPath.push_back(opCNPJ);
  if (SepararPorIE) OrdenacaoPath.push_back(opIE);
  if (SepararPorModelo) OrdenacaoPath.push_back(opModelo);
  // Days need no test of their own, since by_day_ is never on without by_month_.
  if (SepararPorAno || by_month_) OrdenacaoPath.push_back(opData);
  if (AdicionarLiteral) OrdenacaoPath.push_back(opLiteral);
}

std::string TArquivosConf::CnpjFolder(std::string_view CNPJ) const {
  const std::string number = CNPJCPFCharacters(CNPJ);
  // The certificate is asked only when the given text leaves no characters and a facade exists;
  // otherwise the level is simply dropped.
  return number.empty() && Facade() != nullptr ? CNPJCPFCharacters(Facade()->CertCNPJ()) : number;
}

// For 5 March 2024, year, month and day give 2024, 03 and 05 as nested folders. Without the year
// switch, the month folder carries the year: 202403, then 05. With none of the three on, the
// result is empty and adds no level.
std::string TArquivosConf::DateFolders(DateTime date) const {
  if (date.IsZero()) date = platform::Now();
  std::string folders;
  if (SepararPorAno) Append(folders, FormatDateTime("yyyy", date));
  if (by_month_) Append(folders, FormatDateTime(SepararPorAno ? "mm" : "yyyymm", date));
  if (by_day_) Append(folders, FormatDateTime("dd", date));
  return folders;
}

std::string TArquivosConf::GetPath(std::string_view APath, std::string_view ALiteral, const FileOrigin& origin,
                                   std::string_view ModeloDescr) {
  return Created(PathOf(APath, ALiteral, origin, ModeloDescr));
}

std::string TArquivosConf::PathOf(std::string_view APath, std::string_view ALiteral, const FileOrigin& origin,
                                  std::string_view ModeloDescr) {
  if (OrdenacaoPath.empty()) FillOrdenacaoPath();

  std::string folder = APath.empty() ? PathSalvar() : std::string(APath);
  for (const TTagOrdenacaoPath part : OrdenacaoPath) {
    switch (part) {
      case opCNPJ: Append(folder, CnpjFolder(origin.CNPJ)); break;
      case opIE: Append(folder, OnlyNumber(origin.IE)); break;
      case opModelo:
        // The chosen model is a view, possibly of the temporary string from ModelName(), which
        // lives only to the end of this statement; do not keep it in a view variable.
        folder = platform::JoinPath(folder, ModeloDescr.empty() ? Configuration().ModelName() : ModeloDescr);
        break;
      case opData: Append(folder, DateFolders(origin.Data)); break;
      case opLiteral:
        // Avoids a doubled level: with model and literal on and no date between them, "NFCe" is
        // not added again. An empty literal also ends here, as every string ends with it.
        if (!folder.ends_with(ALiteral)) Append(folder, ALiteral);
        break;
      case opNenhum: break;
    }
  }
  return folder;
}

std::string TArquivosConf::GetPathDocumento(const FileOrigin& origin, std::optional<std::string_view> ModeloDescr) {
  return Created(DocumentFolder(origin, ModeloDescr));
}

std::vector<std::string> TArquivosConf::DocumentFoldersSince(const FileOrigin& origin,
                                                             std::optional<std::string_view> ModeloDescr) {
  // Must come before the search for opData, which would otherwise miss a date level that the
  // switches ask for.
  if (OrdenacaoPath.empty()) FillOrdenacaoPath();
  FileOrigin day = origin;
  if (day.Data.IsZero() || std::ranges::find(OrdenacaoPath, opData) == OrdenacaoPath.end()) {
    // Without a date to start from, or without a date level, there is just one folder to look in.
    return {DocumentFolder(origin, ModeloDescr)};
  }
  // Day folders are looked at one by one; month and year folders, by the first day of each month.
  const DateTime today = platform::Now();
  // Starting on the first of the month keeps every monthly step a real date; from the 31st, the
  // next month might not have that day.
  day.Data = by_day_ ? origin.Data.Date() : DateTime(origin.Data.Year(), origin.Data.Month(), 1);
  std::vector<std::string> folders;
  // The second condition gives a date in the future its one folder, so the result is never empty.
  while (day.Data <= today || folders.empty()) {
    std::string folder = DocumentFolder(day, ModeloDescr);
    // Dates only rise, so comparing with the last folder is enough. With year folders alone,
    // November 2023 to February 2024 takes four steps but gives two folders.
    if (folders.empty() || folders.back() != folder) folders.push_back(std::move(folder));
    const int month = day.Data.Month();
    // December rolls over: month 12 of 2023 is followed by month 1 of 2024.
    day.Data = by_day_ ? day.Data.PlusDays(1)
                       : DateTime(day.Data.Year() + (month == 12 ? 1 : 0), month == 12 ? 1 : month + 1, 1);
  }
  return folders;
}

std::string TArquivosConf::DocumentFolder(const FileOrigin& origin, std::optional<std::string_view> ModeloDescr) {
  const std::string own_model = Facade() != nullptr ? Configuration().ModelName() : Configuration().SessaoIni;
  // The view may point into own_model, which therefore has to be a named variable that outlives
  // the call below.
  const std::string_view model = ModeloDescr.value_or(own_model);
  return PathOf(PathDocumento, model, origin, model);
}

std::string TArquivosConf::GetPathInu(const FileOrigin& origin, std::string_view ModeloDescr) {
  return GetPath(PathInu, "Inu", origin, ModeloDescr);
}

std::string TArquivosConf::EventFolder(std::string_view base, TdfeTpEvento type, const FileOrigin& origin,
                                       std::string_view ModeloDescr) {
  std::string folder = GetPath(base, "Evento", origin, ModeloDescr);
  // The type's folder goes below everything that GetPath built, and follows the switch itself even
  // when the caller has set OrdenacaoPath.
  if (AdicionarLiteral) Append(folder, TpEventoToDescStr(type));
  return Created(folder);
}

std::string TArquivosConf::GetPathEvento(TdfeTpEvento tipoEvento, const FileOrigin& origin) {
  return EventFolder(PathEvento, tipoEvento, origin);
}

std::string TArquivosConf::DownloadBase(std::string_view xNome) {
  // The default is stored, not just used: a later change of PathSalvar no longer moves the
  // downloads.
  if (DownloadDFe.PathDownload.empty()) DownloadDFe.PathDownload = PathSalvar();
  std::string folder = DownloadDFe.PathDownload;
  if (DownloadDFe.SepararPorNome) Append(folder, OnlyAlphaNum(xNome));
  return folder;
}

std::string TArquivosConf::GetPathDownload(std::string_view xNome, const FileOrigin& origin,
                                           std::string_view ModeloDescr) {
  return GetPath(DownloadBase(xNome), "Down", origin, ModeloDescr);
}

std::string TArquivosConf::GetPathDownloadEvento(TdfeTpEvento tipoEvento, std::string_view xNome,
                                                 const FileOrigin& origin, std::string_view ModeloDescr) {
  return EventFolder(DownloadBase(xNome), tipoEvento, origin, ModeloDescr);
}

void TArquivosConf::Bind(const SettingsIni& ini) {
  // The getters supply the current values, so in a component an empty folder is replaced by its
  // resolved default once it has passed through here.
  SetPathSalvar(ini.Value("PathSalvar", PathSalvar()));
  SetPathSchemas(ini.Value("PathSchemas", PathSchemas()));
  SetIniServicos(ini.Value("IniServicos", IniServicos()));
  ini.Key("SalvarArq", Salvar);
  ini.Key("AdicionarLiteral", AdicionarLiteral);
  ini.Key("SepararPorCNPJ", SepararPorCNPJ);
  ini.Key("SepararPorIE", SepararPorIE);
  ini.Key("SepararPorModelo", SepararPorModelo);
  ini.Key("SepararPorAno", SepararPorAno);
  SetSepararPorMes(ini.Value("SepararPorMes", SepararPorMes()));
  // Days come after months on purpose: a file with months off and days on ends with both on,
  // because the later setter turns months on again.
  SetSepararPorDia(ini.Value("SepararPorDia", SepararPorDia()));
  ini.Key("Download.PathDownload", DownloadDFe.PathDownload);
  ini.Key("Download.SepararPorNome", DownloadDFe.SepararPorNome);
  BindFamilyKeys(ini);
}

void TArquivosConf::BindFamilyKeys(const SettingsIni& ini) {
  const FamilyTraits& family = Configuration().Family();
  // Without a family there is no name to build the keys from, so the settings below are neither
  // read nor written.
  if (family.name.empty()) return;
  const std::string name(family.name);

  ini.Key("SalvarEvento", SalvarEvento);
  ini.Key(family.only_processed_key, SalvarApenasProcessados);
  ini.Key("EmissaoPath" + name, EmissaoPath);
  ini.Key("NormatizarMunicipios", NormatizarMunicipios);
  ini.Key("Path" + name, PathDocumento);
  if (family.voids_numbers) ini.Key("PathInu", PathInu);
  ini.Key("PathEvento", PathEvento);
  ini.Key("PathArquivoMunicipios", PathArquivoMunicipios);
}

}  // namespace zarvo::dfe
