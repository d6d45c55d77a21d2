// What the back-ends have in common: each makes one exchange with one server, and follows no redirection.
// Each gives up when `deadline` has passed, whatever still arrives, as it does after `timeout_ms` of silence.
#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

#include "dfe/transport/http_client.h"

namespace zarvo::dfe {

/// `Deadline::max()` for none.
using Deadline = std::chrono::steady_clock::time_point;

/// The most that an answer may take. The largest that an authority gives, a distribution of 50 documents, takes a few
/// megabytes; a longer one is cut off as it arrives, before it takes the host's memory or the parser's time.
inline constexpr std::size_t kMostAnswerBytes = std::size_t{16} << 20;

/// Adds `bytes` to the body of `response`, unless they would take it past `kMostAnswerBytes`: the body is then dropped,
/// and the response tells of a failure that names the bound. False when they did not fit.
bool TakeBody(HttpResponse& response, std::string_view bytes);

/// Serves every back-end on Linux, and `httpOpenSSL` and `httpIndy` on Windows, each with its own error numbers.
HttpResponse ExchangeOverCurl(TSSLHttpLib library, const HttpRequest& request, Deadline deadline,
                              const std::stop_token& abort);

/// Picks the transport that serves `library` on this platform.
HttpResponse Exchange(TSSLHttpLib library, const HttpRequest& request, Deadline deadline, const std::stop_token& abort);

constexpr bool IsWindowsEngine(TSSLHttpLib library) { return library == httpWinHttp || library == httpWinINet; }

std::string UserAgentOf(TSSLHttpLib library);

/// The header lines of a request but those that the transport adds ("Host", "Content-Length", "User-Agent").
HeaderList RequestHeaders(TSSLHttpLib library, const HttpRequest& request);

/// The host, with the port when that is a number other than 0.
std::string ProxyHostAndPort(const ProxySettings& proxy);

}  // namespace zarvo::dfe
