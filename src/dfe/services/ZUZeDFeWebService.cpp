#include "dfe/services/ZUZeDFeWebService.h"

#include <utility>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/run_then.h"
#include "base/text.h"
#include "dfe/transport/integrador/ZUZeIntegrador.h"
#include "dfe/transport/windows_errors.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/signature_template.h"
#include "platform/clock.h"
#include "platform/message_window.h"

namespace zarvo::dfe {
namespace {

constexpr int kSocketTimeOut = 10060;

constexpr std::string_view kServerNotReached =
    "Nada foi enviado: não foi possível conectar ao servidor, ou o seu certificado não foi aceito. Verifique a "
    "conexão com a internet, o proxy, o firewall e o endereço do serviço, e tente de novo.";
constexpr std::string_view kNotPrepared = "Nada foi enviado: a requisição parou antes de sair.";

/// A key or a receipt comes from the host or the peer, and must not lead out of the folder.
std::string SafeForFileName(std::string text) {
  std::erase_if(text, [](char c) { return !IsLetter(c) && !IsDigit(c) && c != '-' && c != '_'; });
  return text;
}

std::string SendThrough(TZUZeIntegrador& bridge, std::string_view envelope) {
  constexpr std::size_t kErrorPart = 2;
  constexpr std::size_t kAnswerPart = 6;

  bridge.Parametros.Set("dados", EncodeBase64(envelope));
  bridge.Enviar(/*AdicionarNumeroSessao=*/true);
  const std::vector<std::string>& parts = bridge.Respostas;
  if (parts.size() > kAnswerPart) return TryDecodeBase64(parts[kAnswerPart]).value_or(parts[kAnswerPart]);
  throw EZUZeDFeException(parts.size() > kErrorPart ? parts[kErrorPart] : "Resposta do Integrador inválida");
}

}  // namespace

TDFeWebService::TDFeWebService(TZUZeDFe& owner, std::string class_name)
    : owner_(owner), class_name_(std::move(class_name)) {}

void TDFeWebService::Clear() {
  DadosMsg.clear();
  RetornoWS.clear();
  RetWS.clear();
  Msg.clear();
  sent_ = Delivery::kNothingLeft;
  if (const auto bridge = Integrador()) bridge->Clear();
}

bool TDFeWebService::Executar() {
  FazerLog("Inicio " + class_name_);
  InicializarServico();
  bool result = false;
  RunThen(
      [&] {
        DefinirDadosMsg();
        PrepareToSend();
        result = SendAndRead();
      },
      [&] { FinalizarServico(); });
  return result;
}

void TDFeWebService::PrepareToSend() {
  try {
    if (Integrador()) DefinirDadosIntegrador();
    DefinirEnvelopeSoap();
    SalvarEnvio();
  } catch (const std::exception& failure) {
    RaiseNothingSent(kNotPrepared, failure.what());
  }
}

void TDFeWebService::RaiseNothingSent(std::string_view why, std::string_view failure) {
  // Only once its marks are gone does the call stand as never made; a mark that stays still says otherwise.
  NothingWentOut();
  sent_ = Delivery::kNothingLeft;
  throw EZUZeDFeExceptionNothingSent(why, std::string(failure));
}

bool TDFeWebService::SendAndRead() {
  try {
    EnviarDados();
    bool result = false;
    RunThen(
        [&] {
          result = TratarResposta();
          if (owner_.OnTransmitted) owner_.OnTransmitted(EnvelopeSoap, http_status_);
        },
        [&] {
          FazerLog(GerarMsgLog(), /*Exibir=*/true);
          SaveAnswer();
        });
    return result;
  } catch (const EZUZeDFeException& failure) {
    if (!owner_.FazerLog("ERRO: " + std::string(failure.what()))) throw;
  } catch (const std::exception& failure) {
    GerarException(GerarMsgErro(failure), &failure);
  }
  return false;
}

void TDFeWebService::InicializarServico() {
  Clear();
  DefinirURL();
  if (URL.empty()) Report("URL não definida");
  DefinirServicoEAction();
  if (Servico.empty()) Report("Servico não definido");
  if (SoapAction.empty()) Report("SoapAction não definido");
  if (SoapAction == "*") SoapAction.clear();
}

void TDFeWebService::DefinirURL() { Report("DefinirURL não implementado"); }

void TDFeWebService::DefinirServicoEAction() {
  Servico.clear();
  SoapAction.clear();
  Report("DefinirServicoEAction não implementado");
}

void TDFeWebService::DefinirDadosMsg() {
  DadosMsg.clear();
  Report("DefinirDadosMsg não implementado");
}

bool TDFeWebService::TratarResposta() {
  Report("TratarResposta não implementado");
  return false;
}

std::string TDFeWebService::GerarVersaoDadosSoap() {
  Report("GerarVersaoDadosSoap não implementado");
  return {};
}

void TDFeWebService::DefinirDadosIntegrador() {
  const auto bridge = Integrador();
  if (!bridge) return;
  bridge->Clear();
  bridge->Parametros.Set("versaoDados", VersaoServico);
  bridge->Parametros.Set("cUF", std::to_string(Configuracoes().WebServices.UFCodigo()));
}

void TDFeWebService::DefinirEnvelopeSoap() {
  const auto part = [&](std::string_view name, std::string_view element, std::string_view content) {
    return fmt::format(R"(<{0}:{1}><{2} xmlns="{3}">{4}</{2}></{0}:{1}>)", SoapVersion, name, element, Servico,
                       content);
  };
  const std::string header = HeaderElement.empty() ? "" : part("Header", HeaderElement, GerarCabecalhoSoap());
  EnvelopeSoap = fmt::format("<{0}:Envelope {1}>{2}{3}</{0}:Envelope>", SoapVersion, SoapEnvelopeAtributtes, header,
                             part("Body", BodyElement, DadosMsg));
}

std::string TDFeWebService::GerarCabecalhoSoap() { return GerarUFSoap() + GerarVersaoDadosSoap(); }

std::string TDFeWebService::GerarUFSoap() {
  return fmt::format("<cUF>{}</cUF>", Configuracoes().WebServices.UFCodigo());
}

void TDFeWebService::EnviarDados() {
  RetWS.clear();
  RetornoWS.clear();
  try {
    RefuseExpiredCertificate();
    // A certificate that does not load must not be taken for the time-out whose code the facade still holds.
    TDFeSSL& facade = owner_.SSL;
    if (!owner_.OnTransmit && !Integrador() && facade.UseCertificateHTTP) facade.CarregarCertificadoSeNecessario();
  } catch (const std::exception& failure) {
    RaiseNothingSent(kNotPrepared, failure.what());
  }
  const bool is_xml = MimeType.empty() || Contains(LowerCase(MimeType), "xml");
  if (is_xml && !EnvelopeSoap.empty() && !XmlEstaAssinado(EnvelopeSoap)) EnvelopeSoap = ConverteXMLtoUTF8(EnvelopeSoap);

  const Transmission request{EnvelopeSoap, URL, SoapAction, MimeType};
  // From here on the authority may have the request, until every try has failed before any of it left.
  sent_ = Delivery::kMayHaveLeft;
  bool left = false;
  for (Recovery recovery = Recovery::kRetry; recovery == Recovery::kRetry;) {
    TransmissionResult result;
    Delivery delivery = Delivery::kMayHaveLeft;
    std::exception_ptr failure;
    std::string message;
    try {
      Transmit(request, result, delivery);
    } catch (const std::exception& raised) {
      failure = std::current_exception();
      message = raised.what();
    }
    RetornoWS = result.Resposta;
    http_status_ = result.HTTPResultCode;
    if (!failure) {
      sent_ = Delivery::kAnswered;
      return;
    }
    left = left || delivery != Delivery::kNothingLeft;

    recovery = owner_.OnTransmitError ? owner_.OnTransmitError(request, result) : Recovery::kFail;
    if (result.InternalErrorCode == kSocketTimeOut) throw EZUZeDFeExceptionTimeOut("Connection Time Out");
    if (recovery != Recovery::kFail) continue;
    if (left) std::rethrow_exception(failure);
    RaiseNothingSent(kServerNotReached, message);
  }
}

void TDFeWebService::RefuseExpiredCertificate() const {
  const TCertificadosConf& settings = Configuracoes().Certificados;
  if (!settings.HasSource() || !settings.VerificarValidade) return;
  if (const DateTime expiry = owner_.SSL.CertDataVenc(); expiry < platform::Now()) {
    throw EZUZeDFeException("Data de Validade do Certificado já expirou: " + FormatDateTime("dd/mm/yyyy", expiry));
  }
}

void TDFeWebService::Transmit(const Transmission& request, TransmissionResult& result, Delivery& delivery) const {
  if (owner_.OnTransmit) {
    result = owner_.OnTransmit(request);
    if (result.InternalErrorCode != 0) {
      delivery = DeliveryOfFailure(result.HTTPResultCode, result.InternalErrorCode);
      throw EZUZeDFeException("Erro ao Transmitir");
    }
  } else if (const auto bridge = Integrador()) {
    // The bridge's program may have sent it before it failed.
    result.Resposta = SendThrough(*bridge, request.Dados);
  } else {
    TDFeSSL& facade = owner_.SSL;
    RunThen(
        [&] {
          result.Resposta = facade.Enviar(request.Dados, request.URL, request.SoapAction, request.MimeType,
                                          AuthorizationHeader, ValidateReturnCode);
        },
        [&] {
          result.HTTPResultCode = facade.HTTPResultCode();
          result.InternalErrorCode = facade.InternalErrorCode();
          delivery = facade.LastDelivery();
        });
  }
}

void TDFeWebService::VerificarSemResposta() const {
  if (!RetWS.empty()) return;
  throw EZUZeDFeException("Erro ao obter resposta do webservice." + (RetornoWS.empty() ? "" : "\r\n" + RetornoWS));
}

void TDFeWebService::SalvarEnvio() { SaveMessages(ArqEnv, DadosMsg, EnvelopeSoap); }

void TDFeWebService::SalvarResposta() { SaveMessages(ArqResp, RetWS, RetornoWS); }

void TDFeWebService::SaveAnswer() {
  try {
    SalvarResposta();
  } catch (const std::exception& failure) {
    // The authority has answered, and what it decided stands: the records that came of it are saved apart. A log that
    // cannot be written is told after the decision, and never takes its place.
    owner_.FazerLog(
        fmt::format("ERRO: A resposta do webservice não foi salva: {}", ReplaceAll(Trim(failure.what()), "\r\n", " ")));
  }
}

void TDFeWebService::SaveMessages(std::string_view ending, std::string_view message, std::string_view envelope) {
  if (ending.empty()) return;
  const std::string stem = fmt::format("{}-{}", SafeForFileName(GerarPrefixoArquivo()), ending);
  // A log of what travelled: the records that came of it are saved apart, and forced to the disk.
  constexpr platform::Forcing kLogged = platform::Forcing::kCached;
  if (Configuracoes().Geral.Salvar) owner_.Gravar(stem + ".xml", message, {}, kLogged);
  if (Configuracoes().WebServices.Salvar) owner_.Gravar(stem + "-soap.xml", envelope, {}, kLogged);
}

std::string TDFeWebService::GerarPrefixoArquivo() { return FormatDateTime("yyyymmddhhnnss", platform::Now()); }

void TDFeWebService::AssinarXML(std::string_view AXML, std::string_view docElement, std::string_view infElement,
                                std::string_view MsgErro, const SignatureOptions& options) {
  try {
    DadosMsg = owner_.SSL.Assinar(AXML, docElement, infElement, options);
  } catch (const std::exception& failure) {
    GerarException(fmt::format("{}{}{}", MsgErro, MsgErro.empty() ? "" : "\r\n", failure.what()));
  }
}

void TDFeWebService::FazerLog(std::string_view line, bool Exibir) {
  if (line.empty()) return;
  if (!owner_.FazerLog(line) && Exibir && Configuracoes().WebServices.Visualizar) platform::ShowMessage(line);
}

void TDFeWebService::GerarException(std::string_view message, const std::exception* E) {
  owner_.GerarException(message, E);
}

void TDFeWebService::Report(std::string_view what) { GerarException(fmt::format("{} para: {}", what, class_name_)); }

}  // namespace zarvo::dfe
