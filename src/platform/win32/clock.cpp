/*
 * Gives the offset of local time from UTC in minutes, positive to the east: a total bias of 180
 * becomes -180.
 */
#include "platform/clock.h"

#include <windows.h>

namespace zarvo::platform {

int native::UtcOffset() {
  TIME_ZONE_INFORMATION zone{};
  const bool in_summer = GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
  return -(zone.Bias + (in_summer ? zone.DaylightBias : zone.StandardBias));
}

}  // namespace zarvo::platform
