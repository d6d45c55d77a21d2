/*
 * Checks that local time follows the zone that the process is given.
 */
#include "platform/clock.h"

#include <ctime>

#include <gtest/gtest.h>

#include "support/scoped_variable.h"

namespace zarvo::platform {
namespace {

TEST(PosixClock, FollowsTheSystemsZone) {
  {
    // POSIX counts hours west of Greenwich as positive, so AMT4 is UTC-4, or -240 minutes.
    const test::ScopedVariable manaus("TZ", "AMT4");
    tzset();
    EXPECT_EQ(SystemUtcOffset(), -240);
    EXPECT_NEAR(Now().Milliseconds(), UtcNow().PlusSeconds(-4 * 3600).Milliseconds(), 60'000);
  }
  // TZ has its former value again only after the block, so the C library must reread it here.
  tzset();
}

}  // namespace
}  // namespace zarvo::platform
