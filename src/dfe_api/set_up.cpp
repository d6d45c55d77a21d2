/*
 * Writes the common settings into a component's configuration: first the certificate, state and
 * environment, then the emission type and saving, then the folders, and last the cryptography,
 * HTTP and XML signing back-ends with TLS 1.2. The folders are built from the program's own folder
 * and the name that the configuration's family gives, so each family saves and finds its files
 * apart from the others.
 */
#include "dfe_api/set_up.h"

#include <fmt/core.h>

#include "dfe_api/entry.h"
#include "platform/files.h"

namespace zarvo::dfe_api {
namespace {

using namespace dfe;

/// Two delimiters meet after the program's folder. Hosts have stored file names in this form, so it stays.
std::string BesideProgram(std::string_view folder, std::string_view sub_folder) {
  return platform::ProgramFolder() + platform::WithNativeDelimiters(fmt::format(R"(\{}\{}\)", folder, sub_folder));
}

void SetFolders(TArquivosConf& files, const FamilyTraits& family) {
  files.PathDocumento = BesideProgram(family.name, "Autorizados");
  // A family that does not void numbers keeps whatever `PathInu` it had.
  if (family.voids_numbers) files.PathInu = BesideProgram(family.name, "Inutilizados");
  files.PathEvento = BesideProgram(family.name, "Eventos");
  files.SetPathSalvar(BesideProgram(family.name, "Docs"));
  files.SetPathSchemas(BesideProgram("Schemas", family.name));
  files.SepararPorCNPJ = true;
  files.SetSepararPorMes(true);
}

}  // namespace

void SetUp(TConfiguracoes& settings, const char* Certificado, const char* UF, int TipoAmbiente) {
  settings.Certificados.SetNumeroSerie(Text(Certificado));
  settings.WebServices.SetUF(State(UF));
  settings.WebServices.Ambiente = Environment(TipoAmbiente);
  settings.Geral.FormaEmissao = teNormal;
  settings.Geral.Salvar = true;
  SetFolders(settings.Arquivos, settings.Family());

  settings.Geral.SetSSLLib(TSSLLib::libCustom);
  settings.Geral.SetSSLCryptLib(cryWinCrypt);
  settings.Geral.SetSSLHttpLib(httpWinHttp);
  settings.Geral.SetSSLXmlSignLib(xsMsXml);
  settings.WebServices.SetSSLType(LT_TLSv1_2);
}

}  // namespace zarvo::dfe_api
