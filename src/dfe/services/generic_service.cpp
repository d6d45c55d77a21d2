/*
 * Fits a caller's ready-made message into the common service skeleton: address, action and text
 * come from the caller's fields, and the answer's body is handed back uninterpreted.
 */
#include "dfe/services/generic_service.h"

#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/text_reader.h"

namespace zarvo::dfe {

GenericService::GenericService(Component& owner)
    : Service(owner, {.activity = owner.Traits().generic.reports_activity ? Activity::kGeneric : Activity::kIdle,
                      .class_name = "T{}EnvioWebService",
                      .title = "WebService: {}"}) {}

void GenericService::DefinirURL() {
  Service::DefinirURL();
  // Set after the base call, so that the caller's address replaces whatever the base chose.
  URL = URLEnvio;
  // An empty address is the skeleton's to refuse.
  if (!IsBlank(URL)) RequireHttps(URL, "de URLEnvio");
}

void GenericService::DefinirServicoEAction() {
  if (!SoapActionEnvio.empty()) SoapAction = SoapActionEnvio;
  Servico = SoapAction;
}

void GenericService::DefinirDadosMsg() {
  DadosMsg = RemoverDeclaracaoXML(XMLEnvio);
  TLeitor reader;
  reader.Grupo = DadosMsg;
  // The version is the one written in the message, not the configured one.
  VersaoServico = reader.rAtributo("versao");
}

bool GenericService::TratarResposta() {
  RetWS = Trim(ElementContent(DecodeXml(RetornoWS), "Body"));
  // Where the family needs no body, an empty `RetWS` still returns true.
  if (Traits().generic.needs_body) VerificarSemResposta();
  return true;
}

}  // namespace zarvo::dfe
