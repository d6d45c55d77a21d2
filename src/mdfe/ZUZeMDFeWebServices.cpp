/*
 * Queries an issuer's manifests that are not yet closed: the taxpayer number goes into the
 * request, and the answer fills InfMDFe.
 */
#include "mdfe/ZUZeMDFeWebServices.h"

#include <utility>

#include "dfe/services/component.h"

namespace zarvo::mdfe {

TMDFeConsultaMDFeNaoEnc::TMDFeConsultaMDFeNaoEnc(Component& owner)
    : Service(owner, {Activity::kNotClosed, "TMDFeConsultaMDFeNaoEnc", "ped-cons", "cons",
                      "WebService Consulta MDF-e nao Encerradas:"}) {}

void TMDFeConsultaMDFeNaoEnc::Clear() {
  Service::Clear();
  InfMDFe.clear();
}

void TMDFeConsultaMDFeNaoEnc::DefinirDadosMsg() {
  SetMessage(TConsMDFeNaoEnc{VersaoServico, tpAmb, CNPJCPF}.GerarXML());
}

bool TMDFeConsultaMDFeNaoEnc::TratarResposta() {
  // Both codes count as success, so an empty list is no failure.
  constexpr StatusSet kSomeOrNone{111, 112};
  TRetConsMDFeNaoEnc answer;
  Read(answer);
  // Replaces the previous list whatever the status.
  InfMDFe = std::move(answer.InfMDFe);
  return kSomeOrNone.Has(cStat);
}

bool TWebServices::ConsultaMDFeNaoEnc(std::string_view ACNPJCPF) {
  // Must precede Executar, since DefinirDadosMsg reads it.
  ConsMDFeNaoEnc.CNPJCPF = ACNPJCPF;
  const bool listed = ConsMDFeNaoEnc.Executar();
  if (!listed) owner.GerarException(ConsMDFeNaoEnc.Msg);
  return listed;
}

}  // namespace zarvo::mdfe
