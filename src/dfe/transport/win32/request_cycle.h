// The steps of one exchange, which WinHTTP and WinINet take in the same order. Their headers cannot be included
// together, so each has a source of its own behind this class.
#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

#include <windows.h>

#include "dfe/transport/exchange.h"
#include "dfe/transport/http_client.h"
#include "dfe/transport/url.h"
#include "dfe/transport/windows_errors.h"

namespace zarvo::dfe {

/// A handle of either API. Closing it from another thread is how a call that is blocked on it gets cancelled.
class InternetHandle {
 public:
  using Closer = BOOL(WINAPI*)(void*);

  explicit InternetHandle(Closer closer) : closer_(closer) {}
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  ~InternetHandle() { Close(); }

  /// Takes over what an opening function gave; false when that failed.
  bool Hold(void* handle) {
    handle_ = handle;
    return handle != nullptr;
  }
  void* Get() const { return handle_; }
  void Close() {
    if (void* handle = handle_.exchange(nullptr)) closer_(handle);
  }

 private:
  Closer closer_;
  std::atomic<void*> handle_ = nullptr;
};

/// A step that gives false leaves its reason for `GetLastError`.
class TZUZeWinReqResp {
 public:
  virtual ~TZUZeWinReqResp() = default;

  HttpResponse Execute(Deadline deadline, const std::stop_token& abort);

 protected:
  TZUZeWinReqResp(TSSLHttpLib library, const HttpRequest& message, InternetHandle::Closer closer);

  virtual bool InternalOpenSession() = 0;
  virtual bool SetConnectionTimeOut() = 0;
  virtual bool SetConnectionSSL() = 0;
  virtual bool InternalOpenConnection() = 0;
  virtual bool InternalOpenRequest() = 0;
  virtual bool SetConnectionCertificate(void* context) = 0;
  virtual bool SetProxyUser() = 0;
  virtual bool SetProxyPassword() = 0;
  virtual bool SetHeaderReq() = 0;
  virtual bool SendData() = 0;
  virtual bool ReceiveResponse() = 0;
  /// The two APIs number their queries alike.
  virtual bool Query(DWORD what, void* buffer, DWORD& size) const = 0;
  /// Waits, as long as a read would, until some of the body has arrived or all of it; 0 at its end.
  virtual bool DataAvailable(DWORD& count) = 0;
  virtual bool ReadData(std::span<char> buffer, DWORD& count) = 0;
  /// Whether any of the request may have gone to the server; so where the API does not tell.
  virtual bool SendingBegan() const { return true; }

  int GetLastHttpResultCode() const;
  DWORD TimeOut() const { return message_.timeout_ms > 0 ? static_cast<DWORD>(message_.timeout_ms) : 0; }
  /// The APIs take the body as bytes that they could change, but do not.
  void* Body() const { return message_.body.empty() ? nullptr : const_cast<char*>(message_.body.data()); }
  DWORD BodySize() const { return static_cast<DWORD>(message_.body.size()); }

  const HttpRequest& message_;
  const Url url_;
  // The request's texts, as the APIs take them.
  std::wstring user_agent_;
  std::wstring host_;
  std::wstring method_;
  std::wstring target_;
  std::wstring headers_;
  std::wstring proxy_;
  std::wstring proxy_user_;
  std::wstring proxy_password_;

  InternetHandle session_;
  InternetHandle connection_;
  InternetHandle request_;

 private:
  /// These two give the step that failed.
  std::optional<HttpStep> Open();
  std::optional<HttpStep> Transfer(HttpResponse& response, Deadline deadline);
  HeaderList AnswerHeaders() const;
};

HttpResponse ExchangeOverWinHttp(const HttpRequest& request, Deadline deadline, const std::stop_token& abort);
HttpResponse ExchangeOverWinINet(const HttpRequest& request, Deadline deadline, const std::stop_token& abort);

}  // namespace zarvo::dfe
