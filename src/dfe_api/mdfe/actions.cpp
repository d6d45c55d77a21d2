// The exports that generate, send and query an MDF-e, and that list the manifests not yet closed.

#include <optional>
#include <string>

#include "abi/guard.h"
#include "base/list_index.h"
#include "base/text.h"
#include "dfe_api/mdfe/state.h"
#include "platform/locale.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

namespace {

/// A failure's message between what the reception and the batch result hold after it, or alone before `MDFe_Init`.
std::string AmidTheServices(const std::string& message) {
  // The parts are joined with no separator. With empty protocols, message "X", xMotivo "Y" and
  // cStat 0, the answer is "XY0".
  const std::optional<TZUZeMDFe>& component = TheMDFeState().component;
  if (!component) return message;
  const TWebServices& services = component->WebServices;
  return services.Enviar.Protocolo + message + services.Retorno.xMotivo + services.Retorno.Protocolo +
         std::to_string(services.Retorno.cStat);
}

/// Of the last manifest; empty when there is none.
std::string LastXml(const TManifestos& manifests) {
  return manifests.Empty() ? std::string() : manifests[manifests.Count() - 1].XMLOriginal();
}

}  // namespace

// Success answers an empty string here, not "OK".
ZarvoText ZARVO_CALL MDFe_Gerar() {
  return Perform(
      [] {
        TZUZeMDFe& component = MDFeComponent();
        // Set before the documents are generated, and again on each call, so a version configured
        // elsewhere does not last.
        component.Configuracoes.Geral.VersaoDF = ve300;
        component.Manifestos.GenerateForSigning(abi::ForTheNextCall());
      },
      "");
}

ZarvoText ZARVO_CALL MDFe_Enviar() {
  return Reply(
      [] {
        // Comes first, so that it happens even when a later step raises.
        abi::TakeOver();
        MDFeComponent().Enviar(1, /*Imprimir=*/false, /*Sincrono=*/true);
        return "OK";
      },
      AmidTheServices);
}

ZarvoText ZARVO_CALL MDFe_RetornarXML() {
  return Reply([] {
    const TManifestos& manifests = MDFeComponent().Manifestos;
    // With no manifest, Count() - 1 would be -1, and that is the index reported instead of reading
    // outside the list.
    if (manifests.Empty()) RaiseListIndex(-1);
    return manifests[manifests.Count() - 1].XMLOriginal();
  });
}

ZarvoText ZARVO_CALL MDFe_DadosRetorno() {
  return Reply([] {
    const std::optional<TZUZeMDFe>& component = TheMDFeState().component;
    // Holds five bars, hence six fields like the normal answer below, so a host can split both in
    // the same way.
    if (!component || component->Manifestos.Empty()) return std::string("-1|Nenhum MDF-e ativo.||||");
    TManifesto& current = CurrentMDFe();
    // Must run before the fields are read: mdfe and protocol are references into this same
    // manifest and show what it leaves there.
    current.KeepOnlyItsOwnProtocol();
    const TMDFe& mdfe = current.MDFe;
    const TProcDFe& protocol = mdfe.procMDFe;
    return Fields({std::to_string(protocol.cStat), protocol.xMotivo, protocol.nProt,
                   platform::DateTimeToStr(protocol.dhRecbto), Mid(mdfe.infMDFe.Id, 4), ""});
  });
}

ZarvoText ZARVO_CALL MDFe_Consulta(const char* xChave) {
  // Declared outside both lambdas so that the failure handler can put what was already gathered
  // before the message. It is still empty if getting the component fails.
  std::string answer;
  return Reply(
      [&] {
        TZUZeMDFe& component = MDFeComponent();
        const std::string key = Text(xChave);
        // Stored before the key is checked and the query is sent, so a failure also carries the
        // last manifest's XML. With no manifest this is just "|".
        answer = "|" + LastXml(component.Manifestos);
        // A blank key is accepted while there is a manifest, and refused only when there is
        // nothing to fall back on.
        if (IsBlank(key) && component.Manifestos.Empty()) {
          throw EZUZeException(
              "Informe a chave de acesso do MDF-e a consultar: sem ela, consulta-se o MDF-e atual, e não há nenhum "
              "(MDFe_Init começa um)");
        }
        component.Consultar(key, /*AExtrairEventos=*/true);
        const SituationQuery& query = component.WebServices.Consulta;
        // Appended only after Consultar returns, so the closing "OK" appears only on success. With
        // no manifest the answer begins with "||".
        answer += "|" + Fields({query.Protocolo, query.Chave(), query.xMotivo, std::to_string(query.cStat),
                                query.protDFe.XML_prot, query.RetornoWS, query.RetWS, "OK"});
        return answer;
      },
      [&](const std::string& message) { return answer + AmidTheServices(message); });
}

// Needs the component but no manifest, and answers the service's RetWS text in the host's 8-bit
// code page, unlike the other exports here.
const char* ZARVO_CALL MDFe_NaoEncerrados(const char* CNPJ) {
  return AnsiReply([&] {
    TWebServices& services = MDFeComponent().WebServices;
    services.ConsultaMDFeNaoEnc(Text(CNPJ));
    return services.ConsMDFeNaoEnc.RetWS;
  });
}
