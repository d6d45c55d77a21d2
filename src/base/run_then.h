// A "finally" whose last step may itself raise, which a destructor's may not.
#pragma once

namespace zarvo::inline base {

/// Runs `last` whether or not `first` raises.
template <typename First, typename Last>
void RunThen(First first, Last last) {
  try {
    first();
  } catch (...) {
    last();
    throw;
  }
  last();
}

}  // namespace zarvo::inline base
