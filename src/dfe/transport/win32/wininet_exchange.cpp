/*
 * Carries out one HTTP exchange through WinINet, as a set of steps that the base class's Execute
 * drives. Session, connection and request handles are opened in that order, each from the one
 * before. Sending and waiting for the answer's headers are a single call here, so the receiving
 * step has nothing left to do. The destructor closes the handles itself, because the session's
 * credentials must be dropped while the session is still open.
 */
#include "dfe/transport/win32/request_cycle.h"
// Need windows.h before them.
#include <wincrypt.h>
#include <wininet.h>

namespace zarvo::dfe {
namespace {

class TZUZeWinINetReqResp final : public TZUZeWinReqResp {
 public:
  explicit TZUZeWinINetReqResp(const HttpRequest& message)
      : TZUZeWinReqResp(httpWinINet, message, InternetCloseHandle) {}

  // Runs before the base class's members are destroyed, so the session is still open for the
  // option below. Close empties the handle, and the base therefore does not close these two again.
  // The session is null when opening it failed or another thread has closed it.
  ~TZUZeWinINetReqResp() override {
    request_.Close();
    connection_.Close();
    // Or the next request, perhaps for another company, would go on with this one's credentials.
    if (session_.Get() != nullptr) InternetSetOptionW(session_.Get(), INTERNET_OPTION_END_BROWSER_SESSION, nullptr, 0);
  }

 private:
  bool InternalOpenSession() override {
    return session_.Hold(
        proxy_.empty() ? InternetOpenW(user_agent_.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0)
                       : InternetOpenW(user_agent_.c_str(), INTERNET_OPEN_TYPE_PROXY, proxy_.c_str(), nullptr, 0));
  }

  bool SetConnectionTimeOut() override { return SetTimeOuts(session_); }

  // Takes the handle as a parameter because the session and the request both need the same limits.
  // The chain stops at the first option that is refused, which leaves its reason for GetLastError.
  bool SetTimeOuts(const InternetHandle& handle) const {
    DWORD milliseconds = TimeOut();
    const auto set = [&](DWORD option) {
      return InternetSetOptionW(handle.Get(), option, &milliseconds, sizeof milliseconds);
    };
    return set(INTERNET_OPTION_CONNECT_TIMEOUT) && set(INTERNET_OPTION_SEND_TIMEOUT) &&
           set(INTERNET_OPTION_RECEIVE_TIMEOUT);
  }

  /// WinINet speaks the protocols that the system's settings allow.
  bool SetConnectionSSL() override { return true; }

  // A user and password given here would be offered to the server, so the proxy's are not.
  bool InternalOpenConnection() override {
    return connection_.Hold(InternetConnectW(session_.Get(), host_.c_str(), static_cast<INTERNET_PORT>(url_.port),
                                             nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
  }

  bool InternalOpenRequest() override {
    // A redirect comes back as the answer. The reload and no-write flags keep WinINet's cache out
    // in both directions, and a kept connection is what schemes such as NTLM need to authenticate.
    constexpr DWORD kAlways = INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                              INTERNET_FLAG_KEEP_CONNECTION;
    const DWORD flags = url_.IsSecure() ? kAlways | INTERNET_FLAG_SECURE : kAlways;
    if (!request_.Hold(
            HttpOpenRequestW(connection_.Get(), method_.c_str(), target_.c_str(), nullptr, nullptr, nullptr, flags, 0)))
      return false;
    // A refusal here does not fail the step.
    if (TimeOut() > 0) SetTimeOuts(request_);  // Under Wine a request does not inherit them.
    return true;
  }

  bool SetConnectionCertificate(void* context) override {
    return InternetSetOptionW(request_.Get(), INTERNET_OPTION_CLIENT_CERT_CONTEXT, context, sizeof(CERT_CONTEXT));
  }

  bool SetProxyUser() override { return SetText(INTERNET_OPTION_PROXY_USERNAME, proxy_user_); }
  bool SetProxyPassword() override { return SetText(INTERNET_OPTION_PROXY_PASSWORD, proxy_password_); }

  bool SetHeaderReq() override {
    return HttpAddRequestHeadersW(request_.Get(), headers_.c_str(), static_cast<DWORD>(headers_.size()),
                                  HTTP_ADDREQ_FLAG_ADD);
  }

  // Blocks until the headers of the answer are in, so a failure while waiting for them is reported
  // as a failure to send.
  bool SendData() override { return HttpSendRequestW(request_.Get(), nullptr, 0, Body(), BodySize()); }

  /// Sending has waited for the answer's headers already.
  bool ReceiveResponse() override { return true; }

  bool Query(DWORD what, void* buffer, DWORD& size) const override {
    return HttpQueryInfoW(request_.Get(), what, buffer, &size, nullptr);
  }

  bool DataAvailable(DWORD& count) override { return InternetQueryDataAvailable(request_.Get(), &count, 0, 0); }

  bool ReadData(std::span<char> buffer, DWORD& count) override {
    return InternetReadFile(request_.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count);
  }

  // For a text, WinINet takes the length in characters, so the size is not multiplied by the width
  // of one.
  bool SetText(DWORD option, std::wstring& text) {
    return InternetSetOptionW(request_.Get(), option, text.data(), static_cast<DWORD>(text.size()));
  }
};

}  // namespace

// The object lives until the end of this statement, so its handles are closed before the caller
// gets the response.
HttpResponse ExchangeOverWinINet(const HttpRequest& request, Deadline deadline, const std::stop_token& abort) {
  return TZUZeWinINetReqResp(request).Execute(deadline, abort);
}

}  // namespace zarvo::dfe
