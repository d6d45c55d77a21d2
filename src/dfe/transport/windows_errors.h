// The error numbers and messages of WinHTTP and WinINet. Hosts read them, so they are the same on every platform.
#pragma once

#include <string>
#include <string_view>

#include "dfe/transport/http_client.h"

namespace zarvo::dfe {

enum WindowsHttpError : int {
  kInvalidParameter = 87,
  kRequestTimeOut = 12002,
  kInternalHttpError = 12004,
  kInvalidUrl = 12005,
  kUnrecognizedScheme = 12006,
  kNameNotResolved = 12007,
  kOperationCancelled = 12017,
  kCannotConnect = 12029,
  kConnectionAborted = 12030,
  kConnectionReset = 12031,
  kCertificateDateInvalid = 12037,
  kCertificateNameInvalid = 12038,
  kInvalidAuthority = 12045,
  kRevocationUnknown = 12057,
  kInvalidServerResponse = 12152,
  kSecureChannelError = 12157,
  kSecureFailure = 12175,
  kNoPrivateKey = 12185,
  kPrivateKeyInaccessible = 12186,
};

/// The steps of an exchange, in order.
enum class HttpStep {
  kOpenSession,
  kSetTimeOut,
  kSetProtocol,
  kConnect,
  kOpenRequest,
  kSetCertificate,
  kSetProxyUser,
  kSetHeaders,
  kSend,
  kReceive,
  kRead,
};

/// Whether an exchange of the Windows engines that failed in `step` with `code` had given none of the request to the
/// server: the server, or the proxy, could not be reached, or the server's certificate was refused before the request
/// went to it. A failure around the client's certificate is not among them, for a server may ask for it only once it
/// has the request.
bool LeftNothing(HttpStep step, int code);

/// What a transport that gives no more than its codes, such as the host's own, says of a request that failed with
/// them: by the numbers of WinHTTP and WinINet, or those of the OpenSSL back-end's socket.
Delivery DeliveryOfFailure(int http_status, int internal_error);

/// "Erro: 12029 - Conexão com o Servidor falhou", in the system's own words where it has any.
std::string GetWinInetError(int code);

/// Records in `response` that `step` ended with the error `code`.
void MarkFailed(HttpResponse& response, HttpStep step, int code);

inline constexpr std::string_view kAbortedMessage = "Conexão foi abortada";

namespace native {
/// Empty when the system has no text for the code.
std::string HttpErrorText(int code);
}  // namespace native

}  // namespace zarvo::dfe
