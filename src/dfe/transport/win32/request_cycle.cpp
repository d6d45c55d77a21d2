#include "dfe/transport/win32/request_cycle.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include <winhttp.h>

#include "base/text.h"
#include "dfe/transport/exchange.h"
#include "platform/win32/wide_text.h"

namespace zarvo::dfe {

using platform::ToWide;
using enum HttpStep;

namespace {

/// Closes a handle when the call's time is up, which ends whatever waits on it, as `Abortar` does.
class Alarm {
 public:
  Alarm(Deadline deadline, InternetHandle& handle) {
    if (deadline == Deadline::max()) return;
    const auto due = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const auto milliseconds = static_cast<DWORD>(std::clamp<std::int64_t>(due.count(), 1, MAXLONG));
    if (!CreateTimerQueueTimer(&timer_, nullptr, Ring, &handle, milliseconds, 0, WT_EXECUTEONLYONCE)) timer_ = nullptr;
  }
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;
  /// Waits for a ring under way, so the handle outlives it.
  ~Alarm() {
    if (timer_ != nullptr) DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
  }

 private:
  static void CALLBACK Ring(void* handle, BOOLEAN /*timed_out*/) { static_cast<InternetHandle*>(handle)->Close(); }

  HANDLE timer_ = nullptr;
};

bool HasPassed(Deadline deadline) { return std::chrono::steady_clock::now() >= deadline; }

}  // namespace

TZUZeWinReqResp::TZUZeWinReqResp(TSSLHttpLib library, const HttpRequest& message, InternetHandle::Closer closer)
    : message_(message),
      url_(message.url),
      user_agent_(ToWide(UserAgentOf(library))),
      host_(ToWide(url_.host)),
      method_(ToWide(message.method)),
      target_(ToWide(url_.target)),
      headers_(ToWide(Join(RequestHeaders(library, message), "\r\n") + "\r\n")),
      proxy_(ToWide(message.proxy.host.empty() ? "" : ProxyHostAndPort(message.proxy))),
      proxy_user_(ToWide(IsBlank(message.proxy.user) ? "" : message.proxy.user)),
      proxy_password_(ToWide(IsBlank(message.proxy.password) ? "" : message.proxy.password)),
      session_(closer),
      connection_(closer),
      request_(closer) {}

HttpResponse TZUZeWinReqResp::Execute(Deadline deadline, const std::stop_token& abort) {
  HttpResponse response;
  if (const std::optional<HttpStep> failed = Open()) {
    MarkFailed(response, *failed, static_cast<int>(GetLastError()));
    response.delivery = Delivery::kNothingLeft;
    return response;
  }
  // Only from here on does anything wait for the network.
  const std::stop_callback cancel(abort, [this] { request_.Close(); });
  const Alarm alarm(deadline, request_);
  if (const std::optional<HttpStep> failed = Transfer(response, deadline)) {
    const int code = static_cast<int>(GetLastError());
    MarkFailed(response, *failed,
               abort.stop_requested() ? kOperationCancelled
               : HasPassed(deadline)  ? kRequestTimeOut
                                      : code);
    // A secure channel that failed before the request began to go had none of it, whichever side's certificate failed.
    const bool left_nothing = LeftNothing(*failed, response.internal_error) ||
                              (*failed == kSend && response.internal_error == kSecureChannelError && !SendingBegan());
    response.delivery = left_nothing ? Delivery::kNothingLeft : Delivery::kMayHaveLeft;
  } else if (!response.Failed()) {
    response.delivery = Delivery::kAnswered;  // An answer that TakeBody cut off stays `kMayHaveLeft`.
  }
  return response;
}

std::optional<HttpStep> TZUZeWinReqResp::Open() {
  void* const certificate = const_cast<void*>(message_.certificate.native_context.get());
  if (!InternalOpenSession()) return kOpenSession;
  if (TimeOut() > 0 && !SetConnectionTimeOut()) return kSetTimeOut;
  if (url_.IsSecure() && !SetConnectionSSL()) return kSetProtocol;
  if (!InternalOpenConnection()) return kConnect;
  if (!InternalOpenRequest()) return kOpenRequest;
  if (url_.IsSecure() && certificate != nullptr && !SetConnectionCertificate(certificate)) return kSetCertificate;
  if (!proxy_user_.empty() && !(SetProxyUser() && (proxy_password_.empty() || SetProxyPassword())))
    return kSetProxyUser;
  if (!SetHeaderReq()) return kSetHeaders;
  return std::nullopt;
}

std::optional<HttpStep> TZUZeWinReqResp::Transfer(HttpResponse& response, Deadline deadline) {
  constexpr std::size_t kChunk = 32'768;
  if (!SendData()) return kSend;
  if (!ReceiveResponse()) return kReceive;
  response.status = GetLastHttpResultCode();
  response.headers = AnswerHeaders();

  std::vector<char> buffer(kChunk);
  for (DWORD count = 1; count != 0;) {
    // A read waits for its buffer to fill. Asking for no more than has arrived lets an answer that keeps dripping be
    // stopped here, also where closing the handle cancels nothing.
    DWORD available = 0;
    if (HasPassed(deadline) || !DataAvailable(available)) return kRead;
    const std::size_t wanted = available == 0 ? kChunk : std::min<std::size_t>(available, kChunk);
    if (!ReadData(std::span(buffer).first(wanted), count)) return kRead;
    // An answer too long has told its failure.
    if (!TakeBody(response, {buffer.data(), count})) return std::nullopt;
  }
  // A connection that closes early looks like the end of the body to both APIs.
  const bool has_body = message_.method != "HEAD" && response.status != HTTP_STATUS_NOT_MODIFIED;
  if (has_body && std::ssize(response.body) < ParseInt64(HeaderValue(response.headers, "Content-Length")).value_or(0)) {
    SetLastError(kConnectionAborted);
    return kRead;
  }
  return std::nullopt;
}

int TZUZeWinReqResp::GetLastHttpResultCode() const {
  DWORD status = 0;
  DWORD size = sizeof status;
  return Query(WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, &status, size) ? static_cast<int>(status) : 0;
}

HeaderList TZUZeWinReqResp::AnswerHeaders() const {
  DWORD size = 0;
  Query(WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, size);
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (text.empty() || !Query(WINHTTP_QUERY_RAW_HEADERS_CRLF, text.data(), size)) return {};
  text.resize(size / sizeof(wchar_t));
  return SplitLines(Trim(platform::FromWide(text)));
}

}  // namespace zarvo::dfe
