// Sends a facade's requests one at a time, on the caller's thread or against a deadline, and words their failures.
#pragma once

#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "dfe/transport/http_client.h"

namespace zarvo::dfe {

constexpr bool IsHttpSuccess(int status) { return status >= 200 && status <= 202; }

/// Destroying it aborts the requests that were abandoned, and waits for them.
class RequestSender {
 public:
  /// The body, whatever the status.
  std::string Exchange(TSSLHttpLib library, HttpRequest request);
  /// The body; a failure, or with `check_status` an error status, raises a text with the codes, the address and
  /// whatever had arrived.
  std::string Send(TSSLHttpLib library, HttpRequest request, bool check_status);
  /// The same on a thread of its own, which is told to stop and left behind when `deadline` has passed.
  std::string SendWithin(std::chrono::seconds deadline, TSSLHttpLib library, HttpRequest request, bool check_status);

  int HTTPResultCode() const { return status_; }
  int InternalErrorCode() const { return internal_error_; }
  /// Of a request that was abandoned, `kMayHaveLeft`.
  Delivery LastDelivery() const { return delivery_; }

 private:
  struct Worker {
    std::future<HttpResponse> response;
    std::jthread thread;
  };

  HttpResponse SendInTurn(TSSLHttpLib library, HttpRequest request, const std::stop_token& abort = {});
  void KeepCodes(const HttpResponse& response);
  /// `caveat` is the client certificate's, told when the handshake failed.
  std::string Conclude(HttpResponse response, const std::string& url, const std::string& caveat, bool check_status);

  int status_ = 0;
  int internal_error_ = 0;
  Delivery delivery_ = Delivery::kNothingLeft;
  std::mutex turn_;
  std::list<Worker> abandoned_;  ///< Last, so that they end while `turn_` still exists.
};

}  // namespace zarvo::dfe
