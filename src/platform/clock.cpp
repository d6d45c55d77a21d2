#include "platform/clock.h"

#include <thread>

namespace zarvo::platform {
namespace {

using std::chrono::milliseconds;

template <typename StandardClock>
milliseconds SinceEpoch() {
  return std::chrono::floor<milliseconds>(StandardClock::now().time_since_epoch());
}

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override {
    const DateTime epoch = DateTime::FromUnixTime(0);
    return DateTime::FromMilliseconds(epoch.Milliseconds() + SinceEpoch<std::chrono::system_clock>().count());
  }
  int UtcOffset() const override { return native::UtcOffset(); }
  milliseconds Ticks() const override { return SinceEpoch<std::chrono::steady_clock>(); }
  void Sleep(milliseconds pause) override { std::this_thread::sleep_for(pause); }
};

Clock& CurrentClock() {
  static SystemClock system_clock;
  const auto* replacement = ScopedClock::Current();
  return replacement != nullptr ? **replacement : system_clock;
}

}  // namespace

DateTime Now() { return ToLocalTime(UtcNow()); }

DateTime UtcNow() { return CurrentClock().UtcNow(); }

int SystemUtcOffset() { return CurrentClock().UtcOffset(); }

DateTime ToLocalTime(DateTime utc) { return utc.PlusSeconds(std::int64_t{60} * SystemUtcOffset()); }

milliseconds Ticks() { return CurrentClock().Ticks(); }

void Sleep(milliseconds pause) { CurrentClock().Sleep(pause); }

}  // namespace zarvo::platform
