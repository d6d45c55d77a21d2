// A connection that the network refuses only after a while, so that nothing of the request leaves, and that another
// host goes on with its work meanwhile.
#pragma once

#include <array>
#include <functional>

namespace zarvo::test {

/// Made before the hosts start, and shared by them. In the host that `Arm`s it, every connection that the host opens
/// is refused, as by a server that is not there; the first one only once the other host has called `Release`. The
/// other host may `AwaitConnecting` first: by then the armed host has written whatever it writes before a request.
class HeldRefusal {
 public:
  HeldRefusal();
  HeldRefusal(const HeldRefusal&) = delete;
  HeldRefusal& operator=(const HeldRefusal&) = delete;
  ~HeldRefusal();

  /// `released` runs in this host once it has been let go, before its first connection is refused.
  void Arm(std::function<void()> released = {});
  void Disarm();
  void AwaitConnecting() const;
  void Release() const;

  /// For the interposed `connect`: whether this host refuses its connections, and waits, the first time, to be let go.
  bool Refuses();

 private:
  std::array<int, 2> connecting_{-1, -1};
  std::array<int, 2> released_{-1, -1};
  std::function<void()> released_by_;
  bool armed_ = false;
  bool waited_ = false;
};

}  // namespace zarvo::test
