// A disk that fills up, for this process alone: what grows a file beyond the limit fails as on a full disk.
#pragma once

#include <cstdint>

#include <signal.h>
#include <sys/resource.h>

namespace zarvo::test {

/// For as long as this lives, no file of this process grows beyond `bytes`: the write that would fails with EFBIG,
/// and the signal that the system sends with it is ignored. Other processes, the authority too, are not affected.
class FullDisk {
 public:
  explicit FullDisk(std::uintmax_t bytes);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit limit_{};
  struct sigaction signal_ {};
};

}  // namespace zarvo::test
