#include "platform/curl_transfer.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "base/lasting.h"

namespace zarvo::platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds kLongestWait{1000};

CURL* NewHandle() {
  // Never undone: the host may be using the same libcurl and OpenSSL.
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURL* handle = kStarted == CURLE_OK ? curl_easy_init() : nullptr;
  if (handle == nullptr) throw std::bad_alloc();
  return handle;
}

/// The multi handles of finished transfers, for those that follow: setting one up opens a pair of sockets.
class IdleMultis {
 public:
  CURLM* Take() {
    {
      const std::lock_guard lock(turn_);
      if (!idle_.empty()) {
        CURLM* const multi = idle_.back();
        idle_.pop_back();
        return multi;
      }
    }
    return curl_multi_init();
  }

  void Give(CURLM* multi) noexcept {
    try {
      const std::lock_guard lock(turn_);
      idle_.push_back(multi);
    } catch (...) {
      curl_multi_cleanup(multi);
    }
  }

 private:
  std::mutex turn_;
  std::vector<CURLM*> idle_;
};

struct GiveBack {
  void operator()(CURLM* multi) const noexcept { Lasting<IdleMultis>().Give(multi); }
};

}  // namespace

CurlList::CurlList(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    curl_slist* head = curl_slist_append(list_.get(), line.c_str());
    if (head == nullptr) throw std::bad_alloc();
    if (!list_) list_.reset(head);
  }
}

CurlTransfer::CurlTransfer() : easy_(NewHandle(), curl_easy_cleanup) {
  Set(CURLOPT_ERRORBUFFER, error_text_.data());
  Set(CURLOPT_NOSIGNAL, 1L);
  // Each transfer has its connection and its address to itself, as if its multi handle were its own.
  Set(CURLOPT_FORBID_REUSE, 1L);
  Set(CURLOPT_DNS_CACHE_TIMEOUT, 0L);
  TrustSystemRoots();
}

void CurlTransfer::SetBytes(CURLoption option, std::string bytes) {
  curl_blob blob{.data = bytes.data(), .len = bytes.size(), .flags = CURL_BLOB_COPY};
  Set(option, &blob);
}

CURLcode CurlTransfer::Perform(milliseconds patience, steady_clock::time_point deadline, const std::stop_token& abort) {
  if (refusal_ != CURLE_OK) return refusal_;
  const std::unique_ptr<CURLM, GiveBack> multi(Lasting<IdleMultis>().Take());
  if (!multi || curl_multi_add_handle(multi.get(), Handle()) != CURLM_OK) return CURLE_FAILED_INIT;

  const std::stop_callback wake(abort, [&] { curl_multi_wakeup(multi.get()); });
  const CURLcode result = Drive(multi.get(), patience, deadline, abort);
  curl_multi_remove_handle(multi.get(), Handle());
  return result;
}

std::string CurlTransfer::ErrorText(CURLcode result) const {
  return error_text_.front() != '\0' ? error_text_.data() : curl_easy_strerror(result);
}

curl_off_t CurlTransfer::Progress() const {
  curl_off_t sum = Info<long>(CURLINFO_HEADER_SIZE);
  for (const CURLINFO info : {CURLINFO_NAMELOOKUP_TIME_T, CURLINFO_CONNECT_TIME_T, CURLINFO_APPCONNECT_TIME_T,
                              CURLINFO_SIZE_UPLOAD_T, CURLINFO_SIZE_DOWNLOAD_T}) {
    sum += Info<curl_off_t>(info);
  }
  return sum;
}

// Sockets wait in real time, so this reads the system's clock and not the replaceable one.
CURLcode CurlTransfer::Drive(CURLM* multi, milliseconds patience, steady_clock::time_point deadline,
                             const std::stop_token& abort) const {
  curl_off_t progress = -1;
  steady_clock::time_point silence_ends;
  while (!abort.stop_requested()) {
    int count = 0;
    if (curl_multi_perform(multi, &count) != CURLM_OK) return CURLE_FAILED_INIT;
    if (const CURLMsg* done = curl_multi_info_read(multi, &count)) return done->data.result;

    const steady_clock::time_point now = steady_clock::now();
    if (const curl_off_t latest = Progress(); latest != progress) {
      progress = latest;
      silence_ends = now + patience;
    }
    // Progress alone must not keep a transfer alive: a server could drip its answer a byte at a time.
    const steady_clock::time_point ends = patience.count() > 0 ? std::min(silence_ends, deadline) : deadline;
    const milliseconds left =
        ends == steady_clock::time_point::max() ? kLongestWait : std::chrono::ceil<milliseconds>(ends - now);
    if (left.count() <= 0) return CURLE_OPERATION_TIMEDOUT;
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min(left, kLongestWait).count()), nullptr);
  }
  return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace zarvo::platform
