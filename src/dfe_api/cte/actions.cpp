// The exports that send and query a CT-e, and that void numbers.

#include <optional>
#include <utility>

#include "base/run_then.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/xml_text.h"
#include "dfe_api/cte/state.h"
#include "platform/locale.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

namespace {

using platform::DateTimeToStr;

std::string KeyOf(const Conhecimento& document) { return Mid(document.CTe.infCTe.Id, 3, 44); }

std::string Send(int lot) {
  TZUZeCTe& component = CTeComponent();
  try {
    if (!component.Enviar(lot, /*Imprimir=*/true, /*ASincrono=*/true)) return {};
  } catch (const std::exception&) {
    // A denial is the authority's answer all the same, and the CT-e has been kept with it: the host gets it as it would
    // an authorisation. Every other failure, a record that could not be saved too, is its message.
    if (!component.WebServices.Enviar.Denied()) throw;
  }
  Conhecimento& document = CurrentCTe();
  const TProcCTe& protocol = document.Protocol();
  return Fields({std::to_string(protocol.cStat), protocol.xMotivo, protocol.nProt, DateTimeToStr(protocol.dhRecbto),
                 KeyOf(document), document.XMLAssinado()});
}

std::string Query(const std::string& key) {
  TZUZeCTe& component = CTeComponent();
  SituationQuery& query = component.WebServices.Consulta;
  TConhecimentos& documents = component.Conhecimentos;
  // A CT-e that went out unanswered, before the host was started again, is brought to its record from its file; and
  // leaves the collection afterwards, which the host fills.
  if (key.empty() && documents.Empty()) {
    throw EZUZeException(
        "Informe a chave de acesso do CT-e a consultar: sem ela, consulta-se o CT-e atual, e não há "
        "nenhum (CTe_NovoCTe começa um)");
  }
  const dfe::Document* sent = key.empty() ? nullptr : documents.LoadSent(key);
  RunThen([&] { query.Ask(key.empty() ? KeyOf(documents[0]) : key); },
          [&] {
            if (sent) documents.Delete(documents.IndexOf(*sent));
          });

  // The justification is a field value: the host gets the text that the issuer wrote, not its markup.
  const std::optional<ElementText> justification = FindElement(query.RetornoWS, "xJust", NameCase::kIgnored);
  return Fields({std::to_string(query.cStat), query.xMotivo, query.Protocolo, DateTimeToStr(query.DhRecbto),
                 query.Chave(), "", justification ? UnescapeXml(justification->content) : ""});
}

/// Layout 3.00 where the table has an address for its voiding; else the configured one, which then refuses.
TVersaoCTe VoidingLayout(TZUZeCTe& component) {
  const TConfiguracoesCTe& settings = component.Configuracoes;
  try {
    component.LerURLDeParams(component.GetNomeModeloDFe(), settings.WebServices.UF(), settings.WebServices.Ambiente,
                             LayOutToServico(LayCTeInutilizacao), kLayout300);
    return ve300;
  } catch (const EZUZeDFeException&) {
    return settings.Geral.VersaoDF;
  }
}

/// `request` runs the voiding service.
template <typename Request>
std::string Void(const Request& request) {
  TZUZeCTe& component = CTeComponent();
  TGeralConfCTe& settings = component.Configuracoes.Geral;
  VoidingService& service = component.WebServices.Inutilizacao;
  component.Conhecimentos.Clear();
  service.Clear();
  settings.ModeloDF = moCTe;

  const TVersaoCTe usual = std::exchange(settings.VersaoDF, VoidingLayout(component));
  try {
    RunThen([&] { request(component.WebServices); }, [&] { settings.VersaoDF = usual; });
  } catch (const std::exception&) {
    const bool answered = service.cStat != 0;
    if (!answered) throw;
  }
  return Fields({"OK", std::to_string(service.cStat), service.Reason(), service.Protocolo, service.XML_ProcInut,
                 service.NomeArquivo, DateTimeToStr(service.dhRecbto)});
}

}  // namespace

ZarvoText ZARVO_CALL CTe_Enviar(int32_t nLote) {
  return Reply([&] { return Send(nLote); }, [](const std::string& message) { return ReplaceAll(message, "|", "-"); });
}

ZarvoText ZARVO_CALL CTe_GetXML() {
  return Reply([] { return "OK|OK|OK|OK|OK|" + CurrentCTe().GerarXML(); });
}

ZarvoText ZARVO_CALL CTe_Consultar(const char* chaveAcesso) {
  return Reply([&] { return Query(Text(chaveAcesso)); });
}

ZarvoText ZARVO_CALL CTe_InutilizarNumeracao(const char* CNPJ, const char* Ano, const char* Serie, const char* Modelo,
                                             const char* NumeroInicial, const char* NumeroFinal,
                                             const char* Justificativa) {
  return Reply(
      [&] {
        return Void([&](TWebServices& services) {
          services.Inutiliza(Text(CNPJ), Text(Justificativa), Number(Ano, "Ano"), Number(Modelo, "Modelo"),
                             Number(Serie, "Serie"), Number(NumeroInicial, "NumeroInicial"),
                             Number(NumeroFinal, "NumeroFinal"));
        });
      },
      [](const std::string& message) { return "ER|" + message + "||"; });
}
