/*
 * Makes one HTTP exchange through libcurl and words its outcome as the chosen back-end would.
 * `ExchangeOverCurl` settles the protocol versions first, then sets up headers, body, proxy and
 * certificate. While the transfer runs, two callbacks fill the same `HttpResponse` that is
 * returned. Afterwards the status is read, and a failure is translated through `kErrorNumbers`,
 * which also decides whether the request may have reached a server.
 */
#include <array>
#include <chrono>
#include <optional>

#include <fmt/core.h>
#include <openssl/crypto.h>

#include "base/text.h"
#include "dfe/transport/exchange.h"
#include "dfe/transport/url.h"
#include "dfe/transport/windows_errors.h"
#include "platform/curl_transfer.h"

namespace zarvo::dfe {
namespace {

using platform::CurlList;
using platform::CurlTransfer;

constexpr int kProxyAuthenticationRequired = 407;
constexpr long kDefaultProxyPort = 80;
constexpr int kSocketTlsError = 10091;

/// How each kind of back-end numbers one of libcurl's failures.
struct ErrorNumbers {
  CURLcode cause;
  int windows;
  int socket;
  std::string_view socket_text;  ///< Empty where libcurl's own says more.
  /// Whether none of the request can have gone: no server was reached, or its certificate was refused in the
  /// handshake, which ends before the request begins.
  bool left_nothing = false;
};

// A cause without `true` counts as possibly sent. A time-out, for one, can strike before the
// connection is made or after the whole request has gone.
constexpr auto kErrorNumbers = std::to_array<ErrorNumbers>({
    {CURLE_OPERATION_TIMEDOUT, kRequestTimeOut, 10060, "Connection timed out"},
    {CURLE_COULDNT_CONNECT, kCannotConnect, 10061, "Connection refused", true},
    {CURLE_COULDNT_RESOLVE_HOST, kNameNotResolved, 11001, "Host not found", true},
    {CURLE_COULDNT_RESOLVE_PROXY, kNameNotResolved, 11001, "Host not found", true},
    {CURLE_URL_MALFORMAT, kInvalidUrl, 10022, ""},
    {CURLE_ABORTED_BY_CALLBACK, kOperationCancelled, 10053, "Software caused connection abort"},
    {CURLE_GOT_NOTHING, kInvalidServerResponse, 10054, "Connection reset by peer"},
    {CURLE_PARTIAL_FILE, kConnectionAborted, 10054, "Connection reset by peer"},
    {CURLE_SEND_ERROR, kConnectionAborted, 10054, ""},
    {CURLE_RECV_ERROR, kConnectionAborted, 10054, ""},
    {CURLE_WEIRD_SERVER_REPLY, kInvalidServerResponse, 10054, ""},
    {CURLE_UNSUPPORTED_PROTOCOL, kInvalidServerResponse, 10054, ""},
    {CURLE_PEER_FAILED_VERIFICATION, kSecureFailure, kSocketTlsError, "", true},
    {CURLE_SSL_CACERT_BADFILE, kSecureFailure, kSocketTlsError, "", true},
    {CURLE_SSL_CONNECT_ERROR, kSecureChannelError, kSocketTlsError, ""},
    {CURLE_SSL_CERTPROBLEM, kPrivateKeyInaccessible, kSocketTlsError, ""},
});
// Its `cause` is not compared with anything; the entry stands for each code that the table lacks.
// `left_nothing` stays false, so an unknown failure is told as one that may have left.
constexpr ErrorNumbers kOtherError{CURLE_FAILED_INIT, kInternalHttpError, 10050, ""};

// The reference outlives the call, since the table and the fallback both have static storage.
const ErrorNumbers& NumbersOf(CURLcode cause) {
  for (const ErrorNumbers& numbers : kErrorNumbers) {
    if (numbers.cause == cause) return numbers;
  }
  return kOtherError;
}

/// The protocol versions to offer, as libcurl takes them; none for a version that OpenSSL no longer speaks.
std::optional<long> ProtocolVersions(TSSLHttpLib library, TSSLType type) {
  // libcurl keeps the upper bound in the high bits, so OR joins both ends in one number. The lower
  // end alone would mean "this version or later".
  const auto only = [](long least, long most) { return least | most; };
  // These two pass over the configured type: even `LT_SSLv3` gives them libcurl's default range.
  if (library == httpWinINet || library == httpIndy) return CURL_SSLVERSION_DEFAULT;
  switch (type) {
    case LT_SSLv2:
    case LT_SSLv3: return std::nullopt;
    case LT_TLSv1: return only(CURL_SSLVERSION_TLSv1_0, CURL_SSLVERSION_MAX_TLSv1_0);
    case LT_TLSv1_1: return only(CURL_SSLVERSION_TLSv1_1, CURL_SSLVERSION_MAX_TLSv1_1);
    case LT_TLSv1_2: return only(CURL_SSLVERSION_TLSv1_2, CURL_SSLVERSION_MAX_TLSv1_2);
    // For WinHTTP this is a floor of TLS 1.3. The other back-ends reaching this line keep the
    // default range, so an older version may still be agreed.
    case LT_TLSv1_3: return library == httpWinHttp ? CURL_SSLVERSION_TLSv1_3 : CURL_SSLVERSION_DEFAULT;
    default: return CURL_SSLVERSION_DEFAULT;
  }
}

// Answers before any transfer exists, hence `kNothingLeft`. Only the two SSL types get here, as
// `ProtocolVersions` gives none for no other, so one test is enough to choose the name.
HttpResponse UnsupportedProtocol(TSSLHttpLib library, TSSLType type) {
  HttpResponse response{.delivery = Delivery::kNothingLeft};
  if (library == httpWinHttp) {
    MarkFailed(response, HttpStep::kSetProtocol, kInvalidParameter);
  } else {
    response.failure = response.error_description =
        fmt::format("{}, não suporta {}", OpenSSL_version(OPENSSL_VERSION), type == LT_SSLv2 ? "LT_SSLv2" : "LT_SSLv3");
  }
  return response;
}

HeaderList HeaderLines(TSSLHttpLib library, const HttpRequest& request) {
  HeaderList lines = RequestHeaders(library, request);
  if (library == httpOpenSSL) lines.push_back("Host: " + Url(request.url).host);
  // A name without a value keeps libcurl from adding a header of its own.
  lines.insert(lines.end(), {"Accept:", "Expect:"});
  // Without this, libcurl would label a posted body "application/x-www-form-urlencoded".
  if (request.mime_type.empty()) lines.emplace_back("Content-Type:");
  return lines;
}

void SetMethodAndBody(CurlTransfer& transfer, const HttpRequest& request) {
  if (request.method == "POST" || !request.body.empty()) {
    // The explicit size lets the body hold zero bytes, and lets an empty POST send a length of 0.
    // libcurl does not copy `CURLOPT_POSTFIELDS`, so `request.body` must stay unchanged until the
    // transfer ends.
    transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    transfer.Set(CURLOPT_POSTFIELDS, request.body.data());
  }
  // Keeps libcurl from waiting for a body that an answer to HEAD does not carry.
  if (request.method == "HEAD") transfer.Set(CURLOPT_NOBODY, 1L);
  // Changes only the word in the request line. A GET with a body is thus sent the way a POST is,
  // but still named GET.
  transfer.SetText(CURLOPT_CUSTOMREQUEST, request.method);
}

void SetProxy(CurlTransfer& transfer, TSSLHttpLib library, const ProxySettings& proxy) {
  // Left unset, the proxy is the system's (`https_proxy`); the OpenSSL back-end knows only the configured one.
  if (!proxy.host.empty() || library == httpOpenSSL) {
    // An empty text turns proxies off, even one named in the environment, whereas an unset option
    // would let the environment decide.
    transfer.SetText(CURLOPT_PROXY, proxy.host.empty() ? "" : ProxyHostAndPort(proxy));
    // Applies when the proxy text has no port of its own; libcurl would otherwise try 1080.
    transfer.Set(CURLOPT_PROXYPORT, kDefaultProxyPort);
    // Setting it, even to an empty text, also overrides `no_proxy` from the environment.
    transfer.SetText(CURLOPT_NOPROXY, library == httpWinHttp ? "localhost" : "");
  }
  if (!IsBlank(proxy.user)) {
    transfer.SetText(CURLOPT_PROXYUSERNAME, proxy.user);
    transfer.SetText(CURLOPT_PROXYPASSWORD, IsBlank(proxy.password) ? "" : proxy.password);
    // libcurl picks the method from those the proxy offers, which can cost an extra round trip.
    transfer.Set(CURLOPT_PROXYAUTH, CURLAUTH_ANY);
  }
  // Keeps the proxy's reply to CONNECT away from `ReceiveHeader`, which would otherwise list its
  // lines as the server's.
  transfer.Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
}

// libcurl hands over one whole line per call and aborts when the result differs from `size`. The
// status line is kept as the first entry: after "HTTP/1.1 100 Continue" and then "HTTP/1.1 200
// OK", the list starts with the latter.
std::size_t ReceiveHeader(char* bytes, std::size_t /*one*/, std::size_t size, void* response) {
  HeaderList& headers = static_cast<HttpResponse*>(response)->headers;
  const std::string_view line(bytes, size);
  if (line.starts_with("HTTP/")) headers.clear();  // What came before was an interim answer.
  if (!IsBlank(line)) headers.push_back(TrimRight(line));
  return size;
}

/// An answer too long stops the transfer, and has told its own failure.
std::size_t ReceiveBody(char* bytes, std::size_t /*one*/, std::size_t size, void* response) {
  // Returning fewer bytes than were given makes libcurl end the transfer with a write error.
  return TakeBody(*static_cast<HttpResponse*>(response), {bytes, size}) ? size : 0;
}

// Needs `response.status` to be filled already. A status means that the answer had begun; a
// pre-transfer time above 0 means that the connection and handshake were done. Anything earlier, a
// failed connection included, counts as sending.
HttpStep FailedStep(const CurlTransfer& transfer, const HttpResponse& response) {
  if (response.status != 0) return HttpStep::kRead;
  return transfer.Info<curl_off_t>(CURLINFO_PRETRANSFER_TIME_T) > 0 ? HttpStep::kReceive : HttpStep::kSend;
}

void RecordFailure(HttpResponse& response, TSSLHttpLib library, const CurlTransfer& transfer, CURLcode cause) {
  const ErrorNumbers& numbers = NumbersOf(cause);
  response.delivery = numbers.left_nothing ? Delivery::kNothingLeft : Delivery::kMayHaveLeft;
  if (library == httpOpenSSL) {
    // A refused connection gives 10061 and "Connection refused"; a failed send gives 10054 with
    // libcurl's own text.
    response.internal_error = numbers.socket;
    response.error_description = numbers.socket_text.empty() ? transfer.ErrorText(cause) : numbers.socket_text;
    response.failure = response.error_description;
    return;
  }
  const bool is_untrusted = numbers.windows == kSecureFailure && library != httpWinHttp;
  MarkFailed(response, FailedStep(transfer, response), is_untrusted ? kInvalidAuthority : numbers.windows);
  // Only the description goes; the `failure` text and the error number remain.
  if (library == httpIndy) response.error_description.clear();
}

}  // namespace

HttpResponse ExchangeOverCurl(TSSLHttpLib library, const HttpRequest& request, Deadline deadline,
                              const std::stop_token& abort) {
  const Url url(request.url);
  const std::optional<long> versions = ProtocolVersions(library, request.ssl_type);
  // Over plain HTTP the version does not matter, so the other back-ends go on with the default;
  // the OpenSSL one refuses the setting even there.
  if (!versions && (url.IsSecure() || library == httpOpenSSL)) return UnsupportedProtocol(library, request.ssl_type);

  HttpResponse response;
  // libcurl only points to this list, so it is declared before `transfer` and therefore destroyed
  // after it.
  const CurlList headers(HeaderLines(library, request));
  CurlTransfer transfer;
  transfer.SetText(CURLOPT_URL, url.Text());
  transfer.SetText(CURLOPT_USERAGENT, UserAgentOf(library));
  // The authorities ask for the client certificate in a renegotiation, which HTTP/2 forbids.
  transfer.Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
  transfer.Set(CURLOPT_SSLVERSION, versions.value_or(CURL_SSLVERSION_DEFAULT));
  transfer.Set(CURLOPT_HTTPHEADER, headers.Get());
  SetMethodAndBody(transfer, request);
  SetProxy(transfer, library, request.proxy);
  if (!request.certificate.chain_pem.empty()) {
    transfer.SetBytes(CURLOPT_SSLCERT_BLOB, request.certificate.chain_pem);
    transfer.SetBytes(CURLOPT_SSLKEY_BLOB, request.certificate.key_pem);
  }
  transfer.Set(CURLOPT_HEADERFUNCTION, ReceiveHeader);
  transfer.Set(CURLOPT_HEADERDATA, &response);
  transfer.Set(CURLOPT_WRITEFUNCTION, ReceiveBody);
  transfer.Set(CURLOPT_WRITEDATA, &response);

  const CURLcode result = transfer.Perform(std::chrono::milliseconds(request.timeout_ms), deadline, abort);
  // Read even after a failure, because `FailedStep` tells by it how far the exchange came.
  response.status = static_cast<int>(transfer.Info<long>(CURLINFO_RESPONSE_CODE));
  // Tested before `result`, since a tunnel that the proxy refuses also ends the transfer with an
  // error.
  if (transfer.Info<long>(CURLINFO_HTTP_CONNECTCODE) == kProxyAuthenticationRequired) {
    response.status = kProxyAuthenticationRequired;  // The proxy's answer is the answer, as it is on Windows.
    response.delivery = Delivery::kAnswered;
  } else if (result != CURLE_OK && !response.Failed()) {
    // Reached only when no failure is recorded yet, so the write error that follows an oversized
    // body does not replace the message from `TakeBody`.
    RecordFailure(response, library, transfer, result);
  } else if (result == CURLE_OK) {
    response.delivery = Delivery::kAnswered;
  }
  // An answer that TakeBody cut off has told its failure, and its server had the request: it stays `kMayHaveLeft`.
  return response;
}

}  // namespace zarvo::dfe
