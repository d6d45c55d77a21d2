/*
 * Asks the authority for the state of its services and keeps what it answers. `DefinirDadosMsg`
 * builds the request from the route and the service's version, and `TratarResposta` then fills the
 * fields that `GerarMsgLog` prints. The answer can also change the configured wait for later
 * queries.
 */
#include "dfe/services/status_service.h"

#include <algorithm>

#include <fmt/core.h>

#include "dfe/services/component.h"
#include "dfe/services/messages/status.h"

namespace zarvo::dfe {

StatusService::StatusService(Component& owner)
    : Service(owner, {Activity::kStatus, "T{}StatusServico", "ped-sta", "sta", "WebService Consulta Status serviço:"}) {
}

void StatusService::Clear() {
  Service::Clear();
  dhRecbto = dhRetorno = {};
  TMed = 0;
  xObs.clear();
}

void StatusService::DefinirDadosMsg() {
  SetMessage(TConsStatServ{.Versao = VersaoServico,
                           .NameSpace = std::string(Traits().uri),
                           .tagGrupoMsg = std::string(ThisRoute().root_suffix),
                           .GerarcUF = ThisRoute().names_state,
                           .tpAmb = tpAmb,
                           .cUF = cUF}
                 .GerarXML());
}

bool StatusService::TratarResposta() {
  TRetConsStatServ answer;
  Read(answer);
  // The time stored is the one that the owner gives back for this URL and state, not the answer's
  // own.
  dhRecbto = Owner().StatusTime(URL, cUF, answer.dhRecbto);
  TMed = answer.tMed;
  dhRetorno = answer.dhRetorno;
  xObs = answer.xObs;
  Msg = xMotivo + "\r\n" + xObs;

  constexpr int kMostSeconds = 9999;  // The layout's four digits.
  TWebServicesConf& settings = Configuracoes().WebServices;
  // Seconds become thousandths: a `TMed` of 3 gives 3000. The cap keeps the product at 9,999,000
  // at most, well within an int, while `TMed` itself stays as answered.
  if (settings.AjustaAguardaConsultaRet) settings.AguardarConsultaRet = std::min(TMed, kMostSeconds) * 1000;
  return Traits().in_operation.Has(cStat);
}

std::string StatusService::GerarMsgLog() {
  return fmt::format(
      "Versão Layout: {} \r\nAmbiente: {}\r\nVersão Aplicativo: {} \r\nStatus Código: {}\r\nStatus Descrição: {}\r\n"
      "UF: {}\r\nRecebimento: {}\r\nTempo Médio: {}\r\nRetorno: {}\r\nObservação: {}\r\n",
      versao, TpAmbToStr(tpAmb), verAplic, cStat, xMotivo, CodigoUFparaUF(cUF), LogTime(dhRecbto), TMed,
      LogTime(dhRetorno), xObs);
}

}  // namespace zarvo::dfe
