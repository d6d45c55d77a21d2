// The border between the host and us, which nothing crosses but an export's result.
#pragma once

#include <string>

#include "platform/floating_point.h"

namespace zarvo::abi {

/// The message of the exception that is being handled, whatever its type.
std::string CurrentFailure();

/// Every export is one call of this: it gives the result of `work()`, or after any failure that of
/// `on_failure(message)`. Should that fail too, for want of memory, the result is zero or null.
template <typename Work, typename OnFailure>
auto Guard(const Work& work, const OnFailure& on_failure) noexcept -> decltype(work()) {
  const platform::DefaultFloatingPoint arithmetic;
  try {
    try {
      return work();
    } catch (...) {
      return on_failure(CurrentFailure());
    }
  } catch (...) {
    return {};
  }
}

/// A library's one `State`, made at its first use and never destroyed: when a process ends, the system's and our
/// dependencies' own clean-up may already have run, and releasing a certificate after that would crash the host.
template <typename State>
State& Lasting() {
  static State* const kState = new State;
  return *kState;
}

}  // namespace zarvo::abi
