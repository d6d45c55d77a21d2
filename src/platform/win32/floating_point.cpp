#include "platform/floating_point.h"

#include <xmmintrin.h>

namespace zarvo::platform {

// MinGW saves and restores both units, but its FE_DFL_ENV resets only the x87.
DefaultFloatingPoint::DefaultFloatingPoint() noexcept {
  std::fegetenv(&host_);
  asm volatile("fninit");
  _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_NEAREST);
}

DefaultFloatingPoint::~DefaultFloatingPoint() { std::fesetenv(&host_); }

}  // namespace zarvo::platform
