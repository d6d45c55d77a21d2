#include "dfe/services/service.h"

#include <utility>

#include <fmt/core.h>

#include "base/run_then.h"
#include "base/text.h"
#include "dfe/exception.h"
#include "dfe/services/component.h"
#include "dfe/transport/url.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"

namespace zarvo::dfe {
namespace {

/// Some authorities send the answer as the escaped text of the result element.
std::string Unescaped(std::string_view content) {
  const std::string text = Trim(content);
  if (text.empty() || (Contains(text, "<") && !text.starts_with("<![CDATA["))) return text;
  TZUZeXmlDocument document;
  document.LoadFromXml("<a>" + text + "</a>");
  return Trim(document.Root().Content());
}

}  // namespace

Service::Service(Component& owner, const Identity& identity)
    : TDFeWebService(owner, fmt::format(fmt::runtime(identity.class_name), owner.Traits().name)),
      owner_(owner),
      identity_(identity) {
  Service::Clear();
}

void Service::Clear() {
  TDFeWebService::Clear();
  ArqEnv = identity_.request_file;
  ArqResp = identity_.answer_file;
  owner_.SSL.UseCertificateHTTP = true;

  versao.clear();
  tpAmb = Configuracoes().WebServices.Ambiente;
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  cUF = Configuracoes().WebServices.UFCodigo();
}

const Family& Service::Traits() const { return owner_.Traits(); }

void Service::InicializarServico() {
  TDFeWebService::InicializarServico();
  owner_.SetStatus(identity_.activity);
}

void Service::DefinirURL() {
  call_ = {.service = identity_.activity,
           .cUF = cUF,
           .tpAmb = tpAmb,
           .version = owner_.ConfiguredVersion(),
           .tpEmis = Configuracoes().Geral.FormaEmissao};
  Describe(call_);
  cUF = call_.cUF;
  tpAmb = call_.tpAmb;

  route_ = owner_.RouteOf(call_);
  HeaderElement = route_.header;
  BodyElement = route_.body;
  SoapEnvelopeAtributtes =
      ReplaceAll(SoapEnvelopeAtributtes, "xmlns:" + SoapVersion + "=", "xmlns:" + route_.soap_prefix + "=");
  SoapVersion = route_.soap_prefix;
  if (route_.table_key.empty()) return;

  ServiceAddress address =
      owner_.LerServicoDeParams(route_.model, route_.authority, call_.tpAmb, route_.table_key, call_.version);
  RequireHttps(address.URL, "da " + address.line);
  URL = std::move(address.URL);
  Servico = std::move(address.Servico);
  SoapAction = std::move(address.SoapAction);
  version_ = address.Versao;
  VersaoServico = version_.ToString();
}

void Service::RequireHttps(std::string_view url, std::string_view origin) const {
  // Every authority serves HTTPS: a plain address would send the signed documents in the clear to a server that
  // nobody verified.
  if (!Url(url).IsSecure()) {
    Traits().Raise(
        fmt::format(R"(O endereço "{}" {} não é HTTPS: nenhum serviço é chamado sem ele.)", Trim(url), origin));
  }
}

void Service::DefinirServicoEAction() {
  if (!route_.table_may_rename || Servico.empty()) {
    Servico = Contains(route_.wsdl, "://") ? route_.wsdl : GetUrlWsd() + route_.wsdl;
  }
  if (!route_.table_may_rename || SoapAction.empty()) SoapAction = Servico + route_.action;
}

void Service::DescribeFirstDocument(Call& call) const {
  if (owner_.AllDocuments().Empty()) return;
  const DocumentSummary first = owner_.AllDocuments().At(0).Summary();
  if (first.tpAmb != call.tpAmb) {
    Traits().Raise(
        "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  }
  call.cUF = first.cUF;
  call.version = first.version;
  call.model = first.model;
  call.root = first.root;
  call.tpEmis = first.tpEmis;
}

void Service::DescribeKey(Call& call, std::string_view key) {
  call.cUF = ExtrairUFChaveAcesso(key);
  call.model = StrToIntDef(ExtrairModeloChaveAcesso(key), 0);
  call.tpEmis = StrToTpEmis(std::to_string(ExtrairTipoEmissaoChaveAcesso(key)));
}

void Service::SetMessage(std::string_view message) {
  DadosMsg = route_.inner.empty() ? std::string(message) : fmt::format("<{0}>{1}</{0}>", route_.inner, message);
}

void Service::DefinirDadosIntegrador() {
  TDFeWebService::DefinirDadosIntegrador();
  owner_.PrepareBridge(*Integrador(), call_);
}

void Service::EnviarDados() {
  if (route_.through_bridge) return TDFeWebService::EnviarDados();
  const auto bridge = std::exchange(owner_.Integrador, {});
  RunThen([&] { TDFeWebService::EnviarDados(); }, [&] { owner_.Integrador = bridge; });
}

void Service::FinalizarServico() { owner_.SetStatus(Activity::kIdle); }

std::string Service::GerarUFSoap() {
  const bool of_the_call = OneOf(call_.service, Activity::kSituation, Activity::kRegister);
  return of_the_call ? fmt::format("<cUF>{}</cUF>", call_.cUF) : TDFeWebService::GerarUFSoap();
}

std::string Service::GerarVersaoDadosSoap() { return fmt::format("<versaoDados>{}</versaoDados>", VersaoServico); }

std::string Service::GerarMsgErro(const std::exception& /*failure*/) {
  if (identity_.title.empty()) return {};
  return fmt::format(fmt::runtime(identity_.title), Servico) + "\r\n- Inativo ou Inoperante tente novamente.";
}

const std::string& Service::TakeAnswer() {
  // The result cut out of the envelope keeps no declaration: its bytes are read by the envelope's first.
  const std::string answer = DecodeXml(RetornoWS);
  for (const std::string_view name : route_.results) {
    const std::optional<ElementText> result = FindElement(answer, name, NameCase::kIgnored);
    if (result) RetWS = Unescaped(result->content);
    if (!RetWS.empty()) break;
  }
  VerificarSemResposta();
  // Its reader would take an answer that it cannot parse for none, and say nothing of why.
  RequireBoundedMarkup(RetWS);
  RefuseOtherEnvironment(RetWS);
  return RetWS;
}

void Service::RefuseOtherEnvironment(std::string_view text) {
  // What the answer says of the other environment is not so in this one: nothing of it is taken.
  for (const ElementText& environment : FindElements(text, "tpAmb")) {
    if (Trim(environment.content) != TpAmbToStr(call_.tpAmb)) RaiseOtherEnvironment(Trim(environment.content));
  }
}

void Service::RaiseOtherEnvironment(std::string_view tpAmb) {
  cStat = 0;
  Msg = xMotivo = fmt::format("A resposta do webservice é de outro ambiente: tpAmb {} em vez de {}.", tpAmb,
                              TpAmbToStr(call_.tpAmb));
  Traits().Raise(Msg);
}

void Service::RaiseNoAnswer() const {
  throw EZUZeDFeException("Erro ao obter resposta do webservice.\r\n" + RetornoWS);
}

void Service::RaiseForeignAnswer(std::string_view key) {
  cStat = 0;
  // The key as the answer holds it: its digits alone may be the host's own.
  Msg = xMotivo = fmt::format("A resposta do webservice é de outro documento, de chave [{}].", key);
  Traits().Raise(Msg);
}

std::string Service::LogHead() const {
  return fmt::format("Versão Layout: {} \r\nAmbiente: {} \r\nVersão Aplicativo: {} \r\n", versao, TpAmbToStr(tpAmb),
                     verAplic);
}

std::string Service::LogStatus() const {
  return fmt::format("Status Código: {} \r\nStatus Descrição: {} \r\n", cStat, xMotivo);
}

std::string Service::LogState() const { return fmt::format("UF: {} \r\n", CodigoUFparaUF(cUF)); }

std::string Service::LogTime(DateTime value) {
  return value.IsZero() ? "" : FormatDateTime("dd/mm/yyyy hh:nn:ss", value);
}

}  // namespace zarvo::dfe
