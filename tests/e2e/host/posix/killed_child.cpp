#include "e2e/host/posix/killed_child.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

/// What the copy aims at, and how far it has come. Only the copy arms it.
struct Target {
  bool armed = false;
  Moment moment = Moment::kAny;
  int left = 0;
  int reached = 0;
  Step step = Step::kPreparing;
  int requests = 0;  ///< Begun in this step.
};

Target target;

/// Whether this reaching of `moment` is the one aimed at; `after` then says whether to let the call happen first.
bool Reached(Moment moment, bool& after) {
  if (!target.armed || target.moment != moment) return false;
  ++target.reached;
  after = target.reached % 2 == 0;
  return --target.left == 0;
}

[[noreturn]] void Die() {
  kill(getpid(), SIGKILL);
  _exit(1);
}

/// The file that a descriptor is open on, or nothing.
std::string PathOf(int descriptor) {
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t size = readlink(link.c_str(), path.data(), path.size() - 1);
  return size > 0 ? std::string(path.data(), static_cast<std::size_t>(size)) : std::string();
}

/// Whether a request that begins, or ends, now asks after a result: any of a query, and those after the first of a
/// sending, which ask for the result of the receipt.
bool Polls() { return target.step == Step::kQuerying || (target.step == Step::kSending && target.requests > 1); }

/// Whether flushing `descriptor` is the moment aimed at: a record's file or folder.
bool DiesFlushing(int descriptor, bool& after) {
  return target.armed && target.moment == Moment::kWritingRecord &&
         PathOf(descriptor).find("/Autorizados") != std::string::npos && Reached(Moment::kWritingRecord, after);
}

/// Whether a file taking its name is the moment aimed at: any file that sending an event writes, its request and
/// answer, and the registered event where the host keeps it. Every such file is written under a temporary name and
/// renamed into place, whether or not it is forced to the disk.
bool DiesRenaming(bool& after) { return target.step == Step::kSendingEvent && Reached(Moment::kSavingEvent, after); }

template <typename Function>
Function* Real(const char* name) {
  void* const found = dlsym(RTLD_NEXT, name);
  if (found == nullptr) std::abort();
  return reinterpret_cast<Function*>(found);
}

}  // namespace

std::string_view NameOf(Moment moment) {
  switch (moment) {
    case Moment::kAny: return "at random";
    case Moment::kWritingRecord: return "writing a record";
    case Moment::kSigning: return "signing";
    case Moment::kPolling: return "polling";
    case Moment::kSavingEvent: return "saving an event";
  }
  return "";
}

void Doing(Step step) {
  target.step = step;
  target.requests = 0;
}

Killed KilledWhileRunning(const std::function<void()>& work, const Aim& aim) {
  // What the copy would print twice otherwise.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the host");
  if (child == 0) {
    target = {.armed = aim.moment != Moment::kAny, .moment = aim.moment, .left = aim.occurrence};
    try {
      work();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + aim.delay;
  bool sent = false;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, sent ? 0 : WNOHANG);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR)
      throw std::system_error(errno, std::generic_category(), "Cannot wait for the host");
    if (!sent && std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      sent = true;
    } else if (!sent) {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return Killed::kNot;
  return sent ? Killed::kAfterDelay : Killed::kAtMoment;
}

}  // namespace zarvo::test

// The calls through which the libraries reach the moments. The test programs export these names, so that a library
// that they load binds to them; each does what the system's own does, and only a copy that aims its kill there dies.
#define ZARVO_SEEN_BY_LIBRARIES __attribute__((visibility("default")))

extern "C" ZARVO_SEEN_BY_LIBRARIES int fsync(int descriptor) {
  using namespace zarvo::test;
  static auto* const real = Real<int(int)>("fsync");
  bool after = false;
  if (!DiesFlushing(descriptor, after)) return real(descriptor);
  if (after) real(descriptor);
  Die();
}

extern "C" ZARVO_SEEN_BY_LIBRARIES int rename(const char* from, const char* to) {
  using namespace zarvo::test;
  static auto* const real = Real<int(const char*, const char*)>("rename");
  bool after = false;
  if (!DiesRenaming(after)) return real(from, to);
  if (after) real(from, to);
  Die();
}

extern "C" ZARVO_SEEN_BY_LIBRARIES int EVP_DigestSign(void* context, unsigned char* signature, std::size_t* size,
                                                      const unsigned char* bytes, std::size_t count) {
  using namespace zarvo::test;
  static auto* const real =
      Real<int(void*, unsigned char*, std::size_t*, const unsigned char*, std::size_t)>("EVP_DigestSign");
  bool after = false;
  if (!Reached(Moment::kSigning, after)) return real(context, signature, size, bytes, count);
  if (after) real(context, signature, size, bytes, count);
  Die();
}

extern "C" ZARVO_SEEN_BY_LIBRARIES int curl_multi_add_handle(void* multi, void* easy) {
  using namespace zarvo::test;
  static auto* const real = Real<int(void*, void*)>("curl_multi_add_handle");
  ++target.requests;
  bool after = false;
  if (Polls() && Reached(Moment::kPolling, after)) Die();
  return real(multi, easy);
}

extern "C" ZARVO_SEEN_BY_LIBRARIES int curl_multi_remove_handle(void* multi, void* easy) {
  using namespace zarvo::test;
  static auto* const real = Real<int(void*, void*)>("curl_multi_remove_handle");
  bool after = false;
  if (Polls() && Reached(Moment::kPolling, after)) Die();
  return real(multi, easy);
}
