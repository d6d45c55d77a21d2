#include "platform/floating_point.h"

#include <xmmintrin.h>

namespace zarvo::platform {

// MinGW's <cfenv> can be trusted with the x87 only.
DefaultFloatingPoint::DefaultFloatingPoint() noexcept : host_sse_(_mm_getcsr()) {
  std::fegetenv(&host_);
  asm volatile("fninit");
  _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_NEAREST);
}

DefaultFloatingPoint::~DefaultFloatingPoint() {
  std::fesetenv(&host_);
  _mm_setcsr(host_sse_);
}

}  // namespace zarvo::platform
