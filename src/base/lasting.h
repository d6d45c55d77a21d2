// Objects that outlive everything else in the process.
#pragma once

namespace zarvo::inline base {

/// The one `Kept`, made at its first use and never destroyed: when a process ends, the system's and our dependencies'
/// own clean-up may already have run while the host still calls us, and releasing a certificate, a handle or a lock
/// after that would crash it. Each use names a type of its own.
template <typename Kept>
Kept& Lasting() {
  static Kept* const kKept = new Kept;
  return *kKept;
}

}  // namespace zarvo::inline base
