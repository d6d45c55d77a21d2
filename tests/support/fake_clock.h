// A clock that stands still until a test, or a pause of the code under test, moves it.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "base/date_time.h"
#include "platform/clock.h"

namespace zarvo::test {

/// Replaces the system's clock while it lives.
class FakeClock final : public platform::Clock {
 public:
  static constexpr int kBrasilia = -180;

  explicit FakeClock(DateTime local_time = DateTime(2026, 3, 10, 14, 30), int utc_offset = kBrasilia)
      : utc_offset_(utc_offset) {
    Set(local_time);
  }

  void Set(DateTime local_time) { utc_ = local_time.PlusSeconds(std::int64_t{-60} * utc_offset_); }

  void Advance(std::chrono::milliseconds time) {
    utc_ = DateTime::FromMilliseconds(utc_.Milliseconds() + time.count());
    ticks_ += time;
  }

  /// The length of every pause so far, in milliseconds.
  const std::vector<std::int64_t>& Pauses() const { return pauses_; }

 private:
  DateTime UtcNow() const override { return utc_; }
  int UtcOffset() const override { return utc_offset_; }
  std::chrono::milliseconds Ticks() const override { return ticks_; }
  void Sleep(std::chrono::milliseconds pause) override {
    pauses_.push_back(pause.count());
    Advance(pause);
  }

  DateTime utc_;
  int utc_offset_;
  std::chrono::milliseconds ticks_{0};
  std::vector<std::int64_t> pauses_;
  platform::ScopedClock replacement_{this};
};

}  // namespace zarvo::test
