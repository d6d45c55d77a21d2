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

 private:
  std::vector<std::string> closed_;
  std::optional<ScopedVariable> display_;
  std::optional<ScopedVariable> wayland_display_;
  unsigned long long timer_ = 0;
};

}  // namespace zarvo::test
