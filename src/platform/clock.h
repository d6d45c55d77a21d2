// The time, and pauses. Tests replace both, so that none of them sleeps: see tests/support/fake_clock.h.
#pragma once

#include <chrono>

#include "base/date_time.h"
#include "platform/replaceable.h"

namespace zarvo::platform {

/// The local clock time, to the millisecond.
DateTime Now();
DateTime UtcNow();

/// The present offset of local time, in minutes east of Greenwich: -180 in Brasília.
int SystemUtcOffset();

/// A UTC time as the local clock shows it, by the present offset.
DateTime ToLocalTime(DateTime utc);

/// Counts from some moment on and never goes back, whatever is done to the clock.
std::chrono::milliseconds Ticks();

void Sleep(std::chrono::milliseconds pause);

/// Where the functions above get their answers.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  virtual int UtcOffset() const = 0;
  virtual std::chrono::milliseconds Ticks() const = 0;
  virtual void Sleep(std::chrono::milliseconds pause) = 0;
};

using ScopedClock = Replacement<Clock*>;

namespace native {
int UtcOffset();
}

}  // namespace zarvo::platform
