// Setting the library up, and asking it how things went.
#include <fmt/core.h>

#include "nfe_api/library.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/message_window.h"

namespace zarvo::nfe_api {
namespace {

void SetRetries(TWebServicesConf& services) {
  services.SetTimeOut(15'000);
  services.AguardarConsultaRet = 0;
  services.AjustaAguardaConsultaRet = true;
  services.SetIntervaloTentativas(1'000);
  services.SetTentativas(5);
}

void SetFolders(TArquivosConf& files) {
  const std::string base = platform::WorkingFolder();
  const auto below_base = [&](std::string_view folder) { return base + platform::WithNativeDelimiters(folder); };
  files.Salvar = true;
  files.PathDocumento = below_base(R"(NFe\Autorizados\)");
  files.PathInu = below_base(R"(NFe\Inutilizados\)");
  files.PathEvento = below_base(R"(NFe\Eventos\)");
  files.SetPathSalvar(below_base(R"(NFe\Docs\)"));
  files.SetPathSchemas(below_base(R"(Schemas\NFe\)"));
  files.SepararPorCNPJ = true;
  files.SetSepararPorMes(true);
  files.SepararPorModelo = true;
}

void SetBackEnds(TConfiguracoesNFe& settings) {
  settings.Geral.SetSSLLib(libCustom);
  settings.Geral.SetSSLCryptLib(cryWinCrypt);
  settings.Geral.SetSSLHttpLib(httpWinHttp);
  settings.Geral.SetSSLXmlSignLib(xsMsXml);
  settings.WebServices.SetSSLType(LT_TLSv1_2);
}

}  // namespace
}  // namespace zarvo::nfe_api

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

ZarvoFlag ZARVO_CALL Inicializar(const char* NumeroSerie, const char* UF, const char* /*ignored3*/, int32_t Ambiente,
                                 int32_t VersaoQRCode, const char* IdCSC, const char* CSC, int32_t /*ignored8*/) {
  return FlagExport([&] {
    Library& library = TheLibrary();
    library.last_log_line.clear();

    TConfiguracoesNFe& settings = library.Start().Configuracoes;
    settings.Certificados.SetNumeroSerie(Text(NumeroSerie));
    settings.WebServices.SetUF(State(UF));
    settings.WebServices.Ambiente = StrToTpAmb(std::to_string(Ambiente));
    settings.Geral.VersaoDF = ve400;
    settings.Geral.FormaEmissao = teNormal;
    settings.Geral.SetIdCSC(Text(IdCSC));
    settings.Geral.SetCSC(Text(CSC));
    settings.Geral.VersaoQRCode = StrToVersaoQrCode(std::to_string(VersaoQRCode));
    SetRetries(settings.WebServices);
    SetFolders(settings.Arquivos);
    SetBackEnds(settings);

    library.BeginNote();
  });
}

ZarvoText ZARVO_CALL InformarParametro(const char* nome, const char* valor) {
  const auto set = [&]() -> ZarvoText {
    const std::string name = Text(nome);
    if (name == "SenhaCertificado") {
      TheLibrary().Component().Configuracoes.Certificados.SetSenha(Text(valor));
      return Answer("OK");
    }
    if (name == "ValidarDigest") {
      TheLibrary().Component().Configuracoes.Geral.ValidarDigest = Text(valor) == "1";
      return nullptr;
    }
    return Answer("Parâmetro não encontrado, talvez seja necessário atualizar a biblioteca Zarvo.NFe");
  };
  return Guard(set, Answer);
}

ZarvoText ZARVO_CALL GetUltimoErro() {
  return TextExport([] { return TheLibrary().last_error; });
}

ZarvoText ZARVO_CALL GetRetorno() {
  return TextExport([] {
    const Library& library = TheLibrary();
    if (!library.HasNote()) return "-1|Nenhuma NF ativa||||" + library.last_log_line;

    NotaFiscal& current = library.Note();
    current.KeepOnlyItsOwnProtocol();
    const TNFe& note = current.NFe;
    const TProcNFe& protocol = note.procNFe;
    return fmt::format("{}|{}|{}|{}|{}|{}", protocol.cStat, protocol.xMotivo, protocol.nProt,
                       platform::DateTimeToStr(protocol.dhRecbto), Mid(note.infNFe.ID, 3), library.last_log_line);
  });
}

ZarvoFlag ZARVO_CALL TesteString(int32_t numero) {
  return FlagExport([&] { platform::ShowMessage(std::to_string(numero)); });
}

}  // extern "C"
