// One HTTP request and its answer, over the back-end that the configuration chooses.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/security/client_certificate.h"
#include "dfe/transport/http_settings.h"

namespace zarvo::dfe {

/// Lines of the form "Name: value".
using HeaderList = std::vector<std::string>;

/// Owns or shares all that sending needs, so it may outlive whoever made it and go to another thread.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  HeaderList headers;
  std::string mime_type;    ///< Empty for no "Content-Type".
  std::string soap_action;  ///< Empty for no "SOAPAction".
  ProxySettings proxy;
  /// For each step (connecting, sending, receiving), and the three together for the whole call, redirections and all;
  /// 0 leaves the platform's own and sets no whole.
  int timeout_ms = 10'000;
  TSSLType ssl_type = LT_all;
  ClientCertificate certificate;  ///< In the form that `CertificateFormOf` names; empty to present none.
};

/// What became of a request, as far as any server is concerned.
enum class Delivery {
  kNothingLeft,  ///< No byte of it reached any server: none could be reached or verified, or it was refused here.
  kMayHaveLeft,  ///< It may have reached a server, and no whole answer came back to say what became of it.
  kAnswered,     ///< A whole answer came back, whatever its status.
};

/// What came back, as far as it came. An error status is an answer like any other, not a failure.
struct HttpResponse {
  int status = 0;  ///< 0 when no status line arrived.
  HeaderList headers;
  std::string body;

  int internal_error = 0;  ///< The back-end's own error number.
  /// What the back-end says of `internal_error`: "Erro: 12029 - Conexão com o Servidor falhou".
  std::string error_description;
  /// Why the exchange broke off: "Falha Enviando a Requisição. Erro: 12029 - ...". Empty when it did not.
  std::string failure;
  /// The worst, until the back-end knows better.
  Delivery delivery = Delivery::kMayHaveLeft;

  bool Failed() const { return !failure.empty(); }
};

/// The form in which a back-end takes the client certificate on this platform.
CertificateForm CertificateFormOf(TSSLHttpLib library);

/// Sends `request`, follows its redirections and gives the last answer. The server's chain and name are verified
/// before any of the request leaves. Once one server has had the request, what becomes of a redirection cannot take
/// that back: the delivery is then never `kNothingLeft`. A stop requested through `abort`, from any thread, ends the
/// call promptly as a failure. Failures of the exchange are reported in the response, never raised; `httpNone` sends
/// nothing and gives the empty response.
HttpResponse SendHttpRequest(TSSLHttpLib library, HttpRequest request, const std::stop_token& abort = {});

/// The trimmed value of the first header called `name`, in any letter case; empty when there is none.
std::string HeaderValue(const HeaderList& headers, std::string_view name);

}  // namespace zarvo::dfe
