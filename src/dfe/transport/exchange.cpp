/*
 * Holds what the transports share: the bound on an answer's size, and the header lines, agent name
 * and proxy text that vary with the back-end or the settings.
 */
#include "dfe/transport/exchange.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/transport/windows_errors.h"

namespace zarvo::dfe {

bool TakeBody(HttpResponse& response, std::string_view bytes) {
  // The body never exceeds the bound, so the subtraction cannot wrap, as adding the sizes might.
  // With 15 MB held, 1 MB more just fits and 2 MB do not.
  if (bytes.size() <= kMostAnswerBytes - response.body.size()) {
    response.body.append(bytes);
    return true;
  }
  MarkFailed(response, HttpStep::kRead, kInvalidServerResponse);
  response.error_description = fmt::format("A resposta passa de {} MB.", kMostAnswerBytes >> 20);
  response.failure = fmt::format("{} {}", response.failure, response.error_description);
  response.body.clear();
  // `clear` alone would keep the memory reserved.
  response.body.shrink_to_fit();
  return false;
}

std::string UserAgentOf(TSSLHttpLib library) {
  if (library == httpWinHttp) return "WinHTTP ZUZe/1.0";
  if (library == httpOpenSSL) return "Synapse OpenSSL ZUZe/1.0";
  return "WinINet ZUZe/1.0";
}

HeaderList RequestHeaders(TSSLHttpLib library, const HttpRequest& request) {
  HeaderList headers = request.headers;
  // The Windows engines name the charset even when the type already does; the authorities have always accepted it.
  const bool names_charset = IsWindowsEngine(library);
  if (!request.mime_type.empty()) {
    headers.push_back("Content-Type: " + request.mime_type + (names_charset ? "; charset=utf-8" : ""));
  }
  if (names_charset) headers.emplace_back("Accept-Charset: utf-8");
  if (!request.soap_action.empty()) headers.push_back("SOAPAction: \"" + request.soap_action + "\"");
  return headers;
}

std::string ProxyHostAndPort(const ProxySettings& proxy) {
  // An empty or non-numeric port reads as 0 and leaves the host alone; "8080" gives "host:8080".
  const int port = StrToIntDef(proxy.port, 0);
  return port == 0 ? proxy.host : proxy.host + ":" + std::to_string(port);
}

}  // namespace zarvo::dfe
