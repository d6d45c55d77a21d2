/*
 * Gives the local offset from UTC in whole minutes, as it stands now with any daylight saving:
 * -180 for UTC-3.
 */
#include "platform/clock.h"

#include <ctime>

namespace zarvo::platform {

int native::UtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace zarvo::platform
