/*
 * Compares the clock with the C library, then replaces it by a FakeClock, whose time moves on by
 * Sleep.
 */
#include "platform/clock.h"

#include <ctime>

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace zarvo::platform {
namespace {

using namespace std::chrono_literals;

TEST(Clock, AgreesWithTheCLibrary) {
  EXPECT_NEAR(UtcNow().Milliseconds(), DateTime::FromUnixTime(std::time(nullptr)).Milliseconds(), 60'000);
}

TEST(Clock, IsReplacedWhileAFakeLives) {
  {
    test::FakeClock clock(DateTime(2001, 12, 31, 22, 0), -240);
    Sleep(1h + 5ms);
    EXPECT_EQ(Now(), DateTime(2001, 12, 31, 23, 0, 0, 5));
    // At -240 minutes UTC is four hours ahead, so 23:00 on 31 December becomes 03:00 next year.
    EXPECT_EQ(UtcNow(), DateTime(2002, 1, 1, 3, 0, 0, 5));
    EXPECT_EQ(Ticks(), 1h + 5ms);
  }
  EXPECT_GT(Now().Year(), 2020);
}

}  // namespace
}  // namespace zarvo::platform
