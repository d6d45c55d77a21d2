/*
 * Forks a copy for every host before it waits for the first, so that they run at once, then counts
 * the copies that fail. What ExpectTold throws inside a copy ends that copy with status 1, and so
 * reaches the count.
 */
#include "e2e/host/posix/side_by_side.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace zarvo::test {

int FailedSideBySide(const std::vector<std::function<void()>>& hosts) {
  // What the copies would print twice otherwise.
  std::fflush(nullptr);
  std::vector<pid_t> copies;
  for (const std::function<void()>& host : hosts) {
    const pid_t copy = fork();
    if (copy < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the host");
    if (copy == 0) {
      try {
        host();
      } catch (...) {
        _exit(1);
      }
      // Leaves without the parent's exit handlers, and keeps the copy from going on with the loop
      // and forking hosts itself.
      _exit(0);
    }
    copies.push_back(copy);
  }
  int failed = 0;
  for (const pid_t copy : copies) {
    int status = 0;
    while (waitpid(copy, &status, 0) < 0) {
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Cannot wait for the host");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  return failed;
}

void ExpectTold(const std::string& told, const testing::Matcher<std::string>& expected) {
  if (expected.Matches(told)) return;
  // std::cerr is not buffered, so the line gets out although the copy ends by _exit.
  std::cerr << "The host was told: " << told << '\n';
  throw std::runtime_error(told);
}

}  // namespace zarvo::test
