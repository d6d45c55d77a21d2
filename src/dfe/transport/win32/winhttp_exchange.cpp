/*
 * Carries out one HTTP exchange through WinHTTP. The function at the end builds a request object
 * and lets the base class's Execute drive it; the overrides here are the single steps. They work
 * on three nested handles, so the session has to be opened before the connection, and the
 * connection before the request. A step hands back what WinHTTP returned, so the reason for a
 * failure stays in GetLastError. The one state added to the base is a flag that a WinHTTP callback
 * raises when the request starts to go out.
 */
#include "dfe/transport/win32/request_cycle.h"
// Needs windows.h before it.
#include <wincrypt.h>
#include <winhttp.h>

namespace zarvo::dfe {
namespace {

constexpr DWORD kTls13 = 0x2000;  // Newer than MinGW's header.

// A named version gives that version alone, with no fallback to another. The default has to add
// TLS 1.1 and 1.2 by hand, because WinHTTP's ALL flag stops at TLS 1.0; TLS 1.3 is used when it is
// asked for by name.
DWORD SecureProtocols(TSSLType type) {
  switch (type) {
    case LT_SSLv2: return WINHTTP_FLAG_SECURE_PROTOCOL_SSL2;
    case LT_SSLv3: return WINHTTP_FLAG_SECURE_PROTOCOL_SSL3;
    case LT_TLSv1: return WINHTTP_FLAG_SECURE_PROTOCOL_TLS1;
    case LT_TLSv1_1: return WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1;
    case LT_TLSv1_2: return WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
    case LT_TLSv1_3: return kTls13;
    default:
      return WINHTTP_FLAG_SECURE_PROTOCOL_ALL | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1 |
             WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
  }
}

/// Takes over a text that WinHTTP allocated.
std::wstring Taken(wchar_t* text) {
  // The copy must come before the block is freed; a null text gives an empty string.
  std::wstring copy = text == nullptr ? L"" : text;
  GlobalFree(text);
  return copy;
}

class TZUZeWinHTTPReqResp final : public TZUZeWinReqResp {
 public:
  explicit TZUZeWinHTTPReqResp(const HttpRequest& message)
      : TZUZeWinReqResp(httpWinHttp, message, WinHttpCloseHandle) {}

 private:
  // The request's own proxy wins, then the user's, and with neither WinHTTP's default applies. A
  // user bypass of "*.local" makes the list "localhost;*.local".
  bool InternalOpenSession() override {
    std::wstring bypass = L"localhost";
    // WinHTTP's own default is the machine's proxy, not the one that the user has set.
    if (WINHTTP_CURRENT_USER_IE_PROXY_CONFIG user{}; proxy_.empty() && WinHttpGetIEProxyConfigForCurrentUser(&user)) {
      proxy_ = Taken(user.lpszProxy);
      if (const std::wstring more = Taken(user.lpszProxyBypass); !more.empty()) bypass += L";" + more;
      // The script address is not used, but the caller owns this string too and must free it.
      GlobalFree(user.lpszAutoConfigUrl);
    }
    return session_.Hold(
        proxy_.empty()
            ? WinHttpOpen(user_agent_.c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, 0)
            : WinHttpOpen(user_agent_.c_str(), WINHTTP_ACCESS_TYPE_NAMED_PROXY, proxy_.c_str(), bypass.c_str(), 0));
  }

  bool SetConnectionTimeOut() override {
    // The wait for the status line has a limit of its own, which not every Windows lets us set.
    SetNumber(session_, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, TimeOut());
    // The same number limits resolving, connecting, sending and receiving separately, so 30000
    // allows thirty seconds for each of them, not for the whole exchange. Zero means no limit.
    const int each = message_.timeout_ms;
    return WinHttpSetTimeouts(session_.Get(), each, each, each, each);
  }

  bool SetConnectionSSL() override {
    return SetNumber(session_, WINHTTP_OPTION_SECURE_PROTOCOLS, SecureProtocols(message_.ssl_type));
  }

  // This records the host and port; WinHTTP does not touch the network until the request is sent.
  bool InternalOpenConnection() override {
    return connection_.Hold(WinHttpConnect(session_.Get(), host_.c_str(), static_cast<INTERNET_PORT>(url_.port), 0));
  }

  // With redirects disabled, a 302 comes back as the answer itself instead of being followed.
  bool InternalOpenRequest() override {
    if (!request_.Hold(WinHttpOpenRequest(connection_.Get(), method_.c_str(), target_.c_str(), nullptr, nullptr,
                                          nullptr, url_.IsSecure() ? WINHTTP_FLAG_SECURE : 0)) ||
        !SetNumber(request_, WINHTTP_OPTION_DISABLE_FEATURE, WINHTTP_DISABLE_REDIRECTS))
      return false;
    // A secure channel's error number is the same whichever side's certificate failed: the notices tell whether the
    // request had begun to go.
    auto self = reinterpret_cast<DWORD_PTR>(this);
    // The option reads the context through a pointer, hence the address of `self`. It is set
    // before the callback so that the notices can find this object. Setting a callback returns the
    // previous one, which is null the first time, so success is told by comparing with the invalid
    // value.
    return WinHttpSetOption(request_.Get(), WINHTTP_OPTION_CONTEXT_VALUE, &self, sizeof self) &&
           WinHttpSetStatusCallback(request_.Get(), Notice, WINHTTP_CALLBACK_FLAG_SEND_REQUEST, 0) !=
               WINHTTP_INVALID_STATUS_CALLBACK;
  }

  // The flag it is registered with covers both "sending" and "sent"; the first is the one that
  // counts, since from then on the server may have received something.
  static void CALLBACK Notice(HINTERNET /*handle*/, DWORD_PTR context, DWORD status, void* /*information*/,
                              DWORD /*size*/) {
    if (status == WINHTTP_CALLBACK_STATUS_SENDING_REQUEST && context != 0) {
      reinterpret_cast<TZUZeWinHTTPReqResp*>(context)->sending_ = true;
    }
  }

  // Stays true once raised, also when the request is sent again for the proxy.
  bool SendingBegan() const override { return sending_; }

  bool SetConnectionCertificate(void* context) override {
    return WinHttpSetOption(request_.Get(), WINHTTP_OPTION_CLIENT_CERT_CONTEXT, context, sizeof(CERT_CONTEXT));
  }

  bool SetProxyUser() override { return SetText(WINHTTP_OPTION_PROXY_USERNAME, proxy_user_); }
  bool SetProxyPassword() override { return SetText(WINHTTP_OPTION_PROXY_PASSWORD, proxy_password_); }

  bool SetHeaderReq() override {
    return WinHttpAddRequestHeaders(request_.Get(), headers_.c_str(), static_cast<DWORD>(headers_.size()),
                                    WINHTTP_ADDREQ_FLAG_ADD);
  }

  // Given the whole body at once, WinHTTP can send it again by itself when a proxy asks for the password.
  bool SendData() override { return WinHttpSendRequest(request_.Get(), nullptr, 0, Body(), BodySize(), BodySize(), 0); }

  // A 407 is answered once: credentials are set, the request goes out again and the second answer
  // stands, even if it is another 407. When no answer can be given, the 407 is the response and
  // the step still succeeds.
  bool ReceiveResponse() override {
    if (!WinHttpReceiveResponse(request_.Get(), nullptr)) return false;
    if (GetLastHttpResultCode() != HTTP_STATUS_PROXY_AUTH_REQ || !AnswerProxyChallenge()) return true;
    return SendData() && WinHttpReceiveResponse(request_.Get(), nullptr);
  }

  /// For the schemes that WinHTTP does not answer by itself.
  bool AnswerProxyChallenge() {
    // The schemes are known only after an answer has arrived, and the credentials take effect with
    // the next send.
    DWORD offered = 0;
    DWORD preferred = 0;
    DWORD asker = 0;
    return !proxy_user_.empty() && WinHttpQueryAuthSchemes(request_.Get(), &offered, &preferred, &asker) &&
           WinHttpSetCredentials(request_.Get(), WINHTTP_AUTH_TARGET_PROXY, preferred, proxy_user_.c_str(),
                                 proxy_password_.c_str(), nullptr);
  }

  bool Query(DWORD what, void* buffer, DWORD& size) const override {
    return WinHttpQueryHeaders(request_.Get(), what, nullptr, buffer, &size, nullptr);
  }

  bool DataAvailable(DWORD& count) override { return WinHttpQueryDataAvailable(request_.Get(), &count); }

  bool ReadData(std::span<char> buffer, DWORD& count) override {
    return WinHttpReadData(request_.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count);
  }

  static bool SetNumber(const InternetHandle& handle, DWORD option, DWORD value) {
    return WinHttpSetOption(handle.Get(), option, &value, sizeof value);
  }
  // WinHTTP counts the length of these two options in characters, not bytes, so the size goes in
  // as it is.
  bool SetText(DWORD option, std::wstring& text) {
    return WinHttpSetOption(request_.Get(), option, text.data(), static_cast<DWORD>(text.size()));
  }

  // Atomic because the callback may run on a thread other than the one that reads it.
  std::atomic<bool> sending_ = false;
};

}  // namespace

HttpResponse ExchangeOverWinHttp(const HttpRequest& request, Deadline deadline, const std::stop_token& abort) {
  return TZUZeWinHTTPReqResp(request).Execute(deadline, abort);
}

}  // namespace zarvo::dfe
