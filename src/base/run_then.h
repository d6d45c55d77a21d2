// A "finally" whose last step may itself raise, which a destructor's may not.
#pragma once

namespace zarvo::inline base {

/// Runs `last` whether or not `first` raises. When both raise, the failure of `first` goes on: it is what went wrong,
/// and `last` only tidied up after it.
template <typename First, typename Last>
void RunThen(First first, Last last) {
  try {
    first();
  } catch (...) {
    try {
      last();
    } catch (...) {
      // Gives way to the failure of `first`, rethrown below.
    }
    throw;
  }
  last();
}

}  // namespace zarvo::inline base
