#include "dfe/transport/http_client.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/code_table.h"
#include "base/text.h"
#include "dfe/transport/exchange.h"
#include "dfe/transport/url.h"
#include "dfe/transport/windows_errors.h"

namespace zarvo::dfe {
namespace {

constexpr int kMostRedirections = 10;
constexpr int kMovedPermanently = 301;
constexpr int kFound = 302;
constexpr int kSeeOther = 303;
constexpr int kTemporaryRedirect = 307;
/// Connecting, sending and receiving: each may take the time-out, and the call no more than all of them.
constexpr int kStepsOfACall = 3;

bool IsHeader(std::string_view line, std::string_view name) {
  return line.size() > name.size() && line[name.size()] == ':' && SameText(line.substr(0, name.size()), name);
}

/// A line break would let a value add headers of its own.
bool BreaksLine(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

/// The failure of a request that must not leave; none for a sound one.
std::optional<HttpResponse> Refusal(TSSLHttpLib library, const HttpRequest& request) {
  HttpResponse response;
  if (!Url(request.url).IsWeb()) {
    MarkFailed(response, HttpStep::kConnect, kUnrecognizedScheme);
  } else if (BreaksLine(request.url) || BreaksLine(request.method)) {
    MarkFailed(response, HttpStep::kOpenRequest, kInvalidUrl);
  } else if (std::ranges::any_of(RequestHeaders(library, request), BreaksLine)) {
    MarkFailed(response, HttpStep::kSetHeaders, kInvalidParameter);
  } else {
    return std::nullopt;
  }
  response.delivery = Delivery::kNothingLeft;
  return response;
}

Deadline DeadlineOf(const HttpRequest& request) {
  if (request.timeout_ms <= 0) return Deadline::max();
  return std::chrono::steady_clock::now() + kStepsOfACall * std::chrono::milliseconds(request.timeout_ms);
}

bool IsSameServer(const Url& one, const Url& other) {
  return one.scheme == other.scheme && SameText(one.host, other.host) && one.port == other.port;
}

/// Where `response` sends us; none when it is the final answer.
std::optional<Url> Destination(const Url& current, const HttpResponse& response) {
  if (response.Failed() || !OneOf(response.status, kMovedPermanently, kFound, kSeeOther, kTemporaryRedirect)) return {};
  const std::string header = HeaderValue(response.headers, "Location");
  const std::string location = Trim(header.substr(0, header.find(';')));
  if (location.empty()) return {};

  Url next = current.Resolve(location);
  if (!next.IsWeb() || (current.IsSecure() && !next.IsSecure())) return {};
  // A 307 repeats the request whole, and the signed envelope goes to no server but the one that it was meant for.
  if (response.status == kTemporaryRedirect && !IsSameServer(current, next)) return {};
  return next;
}

void Redirect(HttpRequest& request, int status, const Url& next) {
  if (status != kTemporaryRedirect) {
    request.body.clear();
    request.headers.clear();
    request.mime_type = "text/html";
    if (status == kSeeOther || request.method == "POST") request.method = "GET";
  }
  request.url = next.Text();
}

}  // namespace

HttpResponse SendHttpRequest(TSSLHttpLib library, HttpRequest request, const std::stop_token& abort) {
  if (library == httpNone) return {.delivery = Delivery::kNothingLeft};
  request.method = UpperCase(request.method);
  const Deadline deadline = DeadlineOf(request);

  for (int redirections = 0;; ++redirections) {
    std::optional<HttpResponse> refusal = Refusal(library, request);
    HttpResponse response = refusal ? *std::move(refusal) : Exchange(library, request, deadline, abort);
    if (response.Failed() && abort.stop_requested()) response.failure = kAbortedMessage;
    // The server that redirected us had the request first.
    if (redirections > 0 && response.delivery == Delivery::kNothingLeft) response.delivery = Delivery::kMayHaveLeft;

    const std::optional<Url> next = Destination(Url(request.url), response);
    if (!next || redirections == kMostRedirections) return response;
    Redirect(request, response.status, *next);
  }
}

std::string HeaderValue(const HeaderList& headers, std::string_view name) {
  const auto found = std::ranges::find_if(headers, [&](const std::string& line) { return IsHeader(line, name); });
  return found == headers.end() ? std::string() : Trim(found->substr(name.size() + 1));
}

}  // namespace zarvo::dfe
