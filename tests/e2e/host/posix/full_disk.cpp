/*
 * Makes file writes fail beyond a given size by lowering the process's limit for the object's
 * lifetime.
 */
#include "e2e/host/posix/full_disk.h"

#include <cerrno>
#include <system_error>

namespace zarvo::test {

FullDisk::FullDisk(std::uintmax_t bytes) {
  struct sigaction ignore {};
  // By default SIGXFSZ kills the process; ignored, the write fails with EFBIG.
  ignore.sa_handler = SIG_IGN;
  if (getrlimit(RLIMIT_FSIZE, &limit_) != 0 || sigaction(SIGXFSZ, &ignore, &signal_) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot fill the disk");
  }
  rlimit full = limit_;
  // Only the soft limit drops, so the destructor may raise it again without privileges.
  full.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &full) != 0) {
    const int error = errno;
    sigaction(SIGXFSZ, &signal_, nullptr);
    throw std::system_error(error, std::generic_category(), "Cannot fill the disk");
  }
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &limit_);
  sigaction(SIGXFSZ, &signal_, nullptr);
}

}  // namespace zarvo::test
