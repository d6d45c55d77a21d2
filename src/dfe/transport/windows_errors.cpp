/*
 * Turns the error numbers of WinHTTP and WinINet into Portuguese messages, and judges from them
 * whether any of a request may have reached the server. MarkFailed writes a failed step and its
 * code into a response. LeftNothing judges by step and code, while DeliveryOfFailure has just the
 * numbers to go by. Both rest on the same two groups of codes, so a code added to a group changes
 * both answers.
 */
#include "dfe/transport/windows_errors.h"

#include <fmt/core.h>

#include "base/code_table.h"
#include "base/text.h"

namespace zarvo::dfe {
namespace {

using enum HttpStep;

// Used for codes that the system gives no text for.
constexpr auto kErrorTexts = Codes<int>(
    "WindowsHttpError",
    {{kRequestTimeOut, "TimeOut de Requisição"},
     {kNameNotResolved, "O nome do servidor não pode ser resolvido"},
     {kCannotConnect, "Conexão com o Servidor falhou"},
     {kConnectionAborted,
      "A conexão com o servidor foi redefinida ou encerrada, ou um protocolo SSL incompatível foi encontrado"},
     {kConnectionReset, "A conexão com o servidor foi redefinida"},
     {kInvalidAuthority, "Certificado raiz não é confiável pelo provedor de confiança"},
     {kRevocationUnknown,
      "Revogação do Certificado não pode ser verificada porque o servidor de revogação está offline"},
     {kSecureChannelError, "Erro relacionado ao Canal Seguro"},
     {kSecureFailure,
      "Um ou mais erros foram encontrados no certificado Secure Sockets Layer (SSL) enviado pelo servidor"},
     {kNoPrivateKey,
      "O contexto para o certificado de cliente SSL não tem uma chave privada associada a ele. O certificado de "
      "cliente pode ter sido importado para o computador sem a chave privada"},
     {kPrivateKeyInaccessible, "Falha ao obter a Chave Privada do Certificado para comunicação segura"}});

// A step added to HttpStep needs a row here.
constexpr auto kStepFailures =
    Codes<HttpStep>("HttpStep", {{kOpenSession, "Falha abrindo Sessão HTTP."},
                                 {kSetTimeOut, "Falha ajustando Timeout da Conexão."},
                                 {kSetProtocol, "Falha ajustando SSL."},
                                 {kConnect, "Falha abrindo Conexão HTTP."},
                                 {kOpenRequest, "Falha abrindo Requisição HTTP."},
                                 {kSetCertificate, "Falha ajustando certificado na Conexão."},
                                 {kSetProxyUser, "Falha ajustando Usuário no Proxy."},
                                 {kSetHeaders, "Falha ajustando o Cabeçalho da Requisição."},
                                 {kSend, "Falha Enviando a Requisição."},
                                 {kReceive, "Falha ao Receber Resposta."},
                                 {kRead, "Falha ao Ler Dados da Resposta."}});

/// Those of a server that was never reached.
constexpr bool IsUnreached(int code) { return OneOf(code, kCannotConnect, kNameNotResolved); }

/// Those of a server whose certificate was refused.
constexpr bool IsUnverified(int code) {
  // The general secure channel error is left out, because it may concern the client's certificate,
  // which can be asked for after the request has gone.
  return OneOf(code, kSecureFailure, kInvalidAuthority, kCertificateNameInvalid, kCertificateDateInvalid);
}

}  // namespace

// The step matters as much as the code: 12029 while sending gives true, but the same number while
// receiving gives false. A timeout, 12002, gives false in any step.
bool LeftNothing(HttpStep step, int code) { return step == kSend && (IsUnreached(code) || IsUnverified(code)); }

Delivery DeliveryOfFailure(int http_status, int internal_error) {
  constexpr int kSocketRefused = 10061;
  constexpr int kSocketHostNotFound = 11001;
  // A status other than 0 means that a server answered. So 0 with 12007 gives kNothingLeft, while
  // 0 with 12002, or 503 with 12029, gives kMayHaveLeft. A number not listed counts as possibly
  // sent.
  const bool left_nothing = http_status == 0 && (IsUnreached(internal_error) || IsUnverified(internal_error) ||
                                                 OneOf(internal_error, kSocketRefused, kSocketHostNotFound));
  return left_nothing ? Delivery::kNothingLeft : Delivery::kMayHaveLeft;
}

std::string GetWinInetError(int code) {
  if (code == 0) return {};
  // Line breaks become spaces so that the message stays on one line.
  std::string text = Trim(ChangeLineBreak(native::HttpErrorText(code), " "));
  if (text.empty()) text = ToCode(kErrorTexts)(code);
  return fmt::format("Erro: {} - {}", code, text);
}

// The failure joins both texts, as in "Falha abrindo Conexão HTTP. Erro: 12029 - ...".
void MarkFailed(HttpResponse& response, HttpStep step, int code) {
  response.internal_error = code;
  response.error_description = GetWinInetError(code);
  response.failure = ToCode(kStepFailures)(step) + " " + response.error_description;
}

}  // namespace zarvo::dfe
