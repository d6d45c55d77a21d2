#include "dfe/services/register_query.h"

#include <fmt/core.h>

#include "base/text.h"

namespace zarvo::dfe {

RegisterQuery::RegisterQuery(Component& owner)
    : Service(owner, {Activity::kRegister, "T{}ConsultaCadastro", "ped-cad", "cad"}) {}

void RegisterQuery::Clear() {
  Service::Clear();
  DhCons = {};
  RetConsCad = {};
}

void RegisterQuery::Identify(std::string TConsCad::*way, std::string_view number) {
  if (!number.empty()) request_ = {};
  request_.*way = number;
}

void RegisterQuery::Describe(Call& call) {
  if (UF.empty()) UF = Configuracoes().WebServices.UF();
  call.UF = UpperCase(UF);
  call.cUF = UFparaCodigoUF(call.UF);
}

void RegisterQuery::DefinirDadosMsg() {
  request_.Versao = VersaoServico;
  request_.UF = ThisCall().UF;
  SetMessage(request_.GerarXML());
}

bool RegisterQuery::TratarResposta() {
  constexpr StatusSet kFound{111, 112};
  Read(RetConsCad);
  DhCons = RetConsCad.dhCons;
  return kFound.Has(cStat);
}

std::string RegisterQuery::GerarMsgLog() {
  return fmt::format("Versão Layout: {} \r\nVersão Aplicativo: {} \r\n{}{}Consulta: {} \r\n", versao, verAplic,
                     LogStatus(), LogState(), LogTime(DhCons));
}

}  // namespace zarvo::dfe
