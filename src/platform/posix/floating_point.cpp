/*
 * Saves the host's floating-point environment, puts the default one in force, and restores the
 * saved one on destruction.
 */
#include "platform/floating_point.h"

namespace zarvo::platform {

DefaultFloatingPoint::DefaultFloatingPoint() noexcept {
  std::fegetenv(&host_);
  std::fesetenv(FE_DFL_ENV);
}

DefaultFloatingPoint::~DefaultFloatingPoint() { std::fesetenv(&host_); }

}  // namespace zarvo::platform
