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

/// Whether a request that failed with these numbers never left: the server, or the proxy, could not be reached at all.
/// By the numbers of WinHTTP and WinINet, which the other back-ends give too, or those of the OpenSSL back-end's
/// socket.
bool NothingLeft(int http_status, int internal_error);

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
