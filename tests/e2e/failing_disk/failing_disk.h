// The side of a failing disk (failing_disk.c) that a test program holds: which call is to fail, and which is slow.
#pragma once

#include <cstdlib>
#include <string>

namespace zarvo::test {

/// For as long as this lives, `times` calls `call` of this process, from the `at`th on, on a path that matches
/// `pattern`, fail with `error`. The program must link failing_disk.c, which reads these.
class FailingDisk {
 public:
  FailingDisk(const char* call, const char* pattern, int at, int error, int times = 1) {
    setenv("ZARVO_FAIL_TIMES", std::to_string(times).c_str(), 1);
    setenv("ZARVO_FAIL_PATH", pattern, 1);
    setenv("ZARVO_FAIL_AT", std::to_string(at).c_str(), 1);
    setenv("ZARVO_FAIL_ERRNO", std::to_string(error).c_str(), 1);
    setenv("ZARVO_FAIL_CALL", call, 1);
  }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk() {
    for (const char* name :
         {"ZARVO_FAIL_CALL", "ZARVO_FAIL_PATH", "ZARVO_FAIL_AT", "ZARVO_FAIL_ERRNO", "ZARVO_FAIL_TIMES"})
      unsetenv(name);
  }
};

/// For as long as this lives, each rename of this process, and of the processes that it starts, to a name that
/// matches `pattern` waits `milliseconds` first, as on a slow disk. The program must link failing_disk.c.
class SlowDisk {
 public:
  SlowDisk(const char* pattern, int milliseconds) {
    setenv("ZARVO_SLOW_PATH", pattern, 1);
    setenv("ZARVO_SLOW_MS", std::to_string(milliseconds).c_str(), 1);
  }
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;
  ~SlowDisk() {
    unsetenv("ZARVO_SLOW_PATH");
    unsetenv("ZARVO_SLOW_MS");
  }
};

}  // namespace zarvo::test
