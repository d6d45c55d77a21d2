// The processor's floating-point settings, which belong to the host's thread.
#pragma once

#include <cfenv>

namespace zarvo::platform {

/// Many hosts make an overflow or a "not a number" trap, and some change the rounding; we and our dependencies count
/// on neither. While one of these lives the usual settings hold, and afterwards the host has its own again.
class DefaultFloatingPoint {
 public:
  DefaultFloatingPoint() noexcept;
  DefaultFloatingPoint(const DefaultFloatingPoint&) = delete;
  DefaultFloatingPoint& operator=(const DefaultFloatingPoint&) = delete;
  ~DefaultFloatingPoint();

 private:
  std::fenv_t host_{};
  [[maybe_unused]] unsigned host_sse_ = 0;  ///< Where the run time leaves the SSE unit out of `host_`.
};

}  // namespace zarvo::platform
