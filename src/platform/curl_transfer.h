// One libcurl transfer, made fit for a guest in the host's process: no signals, the server always verified, a time-out
// that counts silence and a deadline for the whole, and a way to stop it from another thread. For the HTTP and SMTP
// sources only.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include <curl/curl.h>

namespace zarvo::platform {

/// Lines for an option such as `CURLOPT_HTTPHEADER`; must outlive the transfer.
class CurlList {
 public:
  explicit CurlList(const std::vector<std::string>& lines);
  curl_slist* Get() const { return list_.get(); }

 private:
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list_{nullptr, curl_slist_free_all};
};

class CurlTransfer {
 public:
  CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  /// An option that libcurl refuses makes `Perform` fail, so nothing is sent without it.
  template <typename Value>
  void Set(CURLoption option, Value value) {
    if (refusal_ == CURLE_OK) refusal_ = curl_easy_setopt(Handle(), option, value);
  }
  /// These two are copied.
  void SetText(CURLoption option, const std::string& text) { Set(option, text.c_str()); }
  void SetBytes(CURLoption option, std::string bytes);

  /// Runs to the end; or until nothing has moved for `patience` (when positive) or `deadline` has passed, which is
  /// `CURLE_OPERATION_TIMEDOUT`; or until a stop is requested, which is `CURLE_ABORTED_BY_CALLBACK`.
  CURLcode Perform(std::chrono::milliseconds patience,
                   std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max(),
                   const std::stop_token& abort = {});

  template <typename Value>
  Value Info(CURLINFO info) const {
    Value value{};
    curl_easy_getinfo(Handle(), info, &value);
    return value;
  }
  std::string ErrorText(CURLcode result) const;

  CURL* Handle() const { return easy_.get(); }

 private:
  /// Each platform's own.
  void TrustSystemRoots();
  /// Grows whenever the transfer gets any further.
  curl_off_t Progress() const;
  CURLcode Drive(CURLM* multi, std::chrono::milliseconds patience, std::chrono::steady_clock::time_point deadline,
                 const std::stop_token& abort) const;

  std::array<char, CURL_ERROR_SIZE> error_text_{};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
  CURLcode refusal_ = CURLE_OK;
};

}  // namespace zarvo::platform
