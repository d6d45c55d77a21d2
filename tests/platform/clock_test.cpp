#include "platform/clock.h"

#include <ctime>

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace zarvo::platform {
namespace {

using namespace std::chrono_literals;

TEST(Clock, AgreesWithTheCLibrary) {
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  const DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  EXPECT_NEAR(Now().Milliseconds(), expected.Milliseconds(), 120'000);
  EXPECT_NEAR(UtcNow().Milliseconds(), DateTime::FromUnixTime(now).Milliseconds(), 60'000);
}

TEST(Clock, IsReplacedWhileAFakeLives) {
  {
    test::FakeClock clock(DateTime(2001, 12, 31, 22, 0), -240);
    Sleep(1h + 5ms);
    EXPECT_EQ(Now(), DateTime(2001, 12, 31, 23, 0, 0, 5));
    EXPECT_EQ(UtcNow(), DateTime(2002, 1, 1, 3, 0, 0, 5));
    EXPECT_EQ(Ticks(), 1h + 5ms);
  }
  EXPECT_GT(Now().Year(), 2020);
}

}  // namespace
}  // namespace zarvo::platform
