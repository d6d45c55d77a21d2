#include "e2e/host/posix/held_refusal.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

/// The refusal that this host has armed; none most of the time.
HeldRefusal* armed = nullptr;

void Pass(int descriptor, bool writing) {
  char byte = 'x';
  for (;;) {
    const ssize_t done = writing ? write(descriptor, &byte, 1) : read(descriptor, &byte, 1);
    if (done == 1) return;
    if (done < 0 && errno == EINTR) continue;
    throw std::system_error(errno, std::generic_category(), "The hosts cannot meet");
  }
}

}  // namespace

HeldRefusal::HeldRefusal() {
  if (pipe(connecting_.data()) != 0 || pipe(released_.data()) != 0) {
    throw std::system_error(errno, std::generic_category(), "The hosts cannot meet");
  }
}

HeldRefusal::~HeldRefusal() {
  Disarm();
  for (const int descriptor : {connecting_[0], connecting_[1], released_[0], released_[1]}) {
    if (descriptor >= 0) close(descriptor);
  }
}

void HeldRefusal::Arm(std::function<void()> released) {
  released_by_ = std::move(released);
  armed_ = true;
  armed = this;
}

void HeldRefusal::Disarm() {
  armed_ = false;
  if (armed == this) armed = nullptr;
}

void HeldRefusal::AwaitConnecting() const { Pass(connecting_[0], false); }

void HeldRefusal::Release() const { Pass(released_[1], true); }

bool HeldRefusal::Refuses() {
  if (!armed_) return false;
  if (!waited_) {
    waited_ = true;
    Pass(connecting_[1], true);
    Pass(released_[0], false);
    if (released_by_) released_by_();
  }
  return true;
}

}  // namespace zarvo::test

// The libraries' connections pass through here: the test programs export the name, so that a library that they load
// binds to it. It does what the system's own does, but in a host that has armed a refusal.
extern "C" __attribute__((visibility("default"))) int connect(int socket, const sockaddr* address, socklen_t length) {
  static auto* const real = [] {
    void* const found = dlsym(RTLD_NEXT, "connect");
    if (found == nullptr) std::abort();
    return reinterpret_cast<int (*)(int, const sockaddr*, socklen_t)>(found);
  }();
  const bool network = address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
  if (network && zarvo::test::armed != nullptr && zarvo::test::armed->Refuses()) {
    errno = ECONNREFUSED;
    return -1;
  }
  return real(socket, address, length);
}
