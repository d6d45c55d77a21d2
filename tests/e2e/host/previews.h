// The preview windows that a library shows while a host calls it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/scoped_variable.h"

namespace zarvo::test {

/// While one lives, each preview that the library shows on Windows is closed as a user would close it, so that no
/// test waits for a person. On Linux the test has no screen, and the library fails to show a preview instead.
class Previews {
 public:
  Previews();
  Previews(const Previews&) = delete;
  Previews& operator=(const Previews&) = delete;
  ~Previews();

  /// The titles of the previews closed so far, in order.
  const std::vector<std::string>& Closed() const { return closed_; }
  /// From now on the user presses each preview's print button before closing it, and dismisses the system's own
  /// notices that follow. The library's messages are left to `MessagesShownBy`.
  void PrintFirst() { print_first_ = true; }
  /// The texts of the system's notices dismissed so far, in order.
  const std::vector<std::string>& Notices() const { return notices_; }

 private:
  std::vector<std::string> closed_;
  std::vector<std::string> notices_;
  bool print_first_ = false;
  std::optional<ScopedVariable> display_;
  std::optional<ScopedVariable> wayland_display_;
  unsigned long long timer_ = 0;
};

}  // namespace zarvo::test
