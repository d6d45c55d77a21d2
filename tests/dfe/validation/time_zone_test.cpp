/*
 * Fixes which UTC offset is written after a moment and how it shifts the month in an access key.
 * The offset comes from the moment itself if it carries one, and otherwise from the process-wide
 * setting: the system's, the state's legal one or a manual one. The fixture restores that setting
 * after each test.
 */
#include "dfe/validation/time_zone.h"

#include <gmock/gmock.h>

#include "base/exception.h"
#include "dfe/validation/access_key.h"
#include "support/fake_clock.h"

namespace zarvo::dfe {
namespace {

class TimeZone : public testing::Test {
 protected:
  ~TimeZone() override { TimeZoneConf() = {}; }

  // An hour ahead of UTC matches no Brazilian state, so +01:00 in a result can only have come from
  // the system.
  const test::FakeClock clock_{DateTime(2026, 3, 10), /*utc_offset=*/60};
};

// Summer time shows in the January rows: SP has -02:00 in 2018 and -03:00 in 2020. The end is
// inclusive, as midnight of 17 February 2019 still has -02:00 and one minute later does not.
TEST_F(TimeZone, LegalOffsetsOfTheStates) {
  const struct {
    const char* UF;
    DateTime moment;
    const char* offset;
  } cases[] = {
      {"SP", {2018, 1, 15}, "-02:00"},       {"SP", {2020, 1, 15}, "-03:00"},
      {"SP", {2019, 11, 15}, "-03:00"},      {"AM", {2018, 1, 15}, "-04:00"},
      {"MT", {2018, 1, 15}, "-03:00"},       {"AC", {2018, 1, 15}, "-05:00"},
      {"91", {2018, 1, 15}, "-02:00"},       {"SP", {2018, 11, 3, 23}, "-03:00"},
      {"SP", {2018, 11, 4}, "-02:00"},       {"SP", {2019, 2, 17}, "-02:00"},
      {"SP", {2019, 2, 17, 0, 1}, "-03:00"}, {"SP", {2015, 2, 20}, "-02:00"},  // Carnival put the end off by a week.
  };
  for (const auto& c : cases) EXPECT_EQ(GetUTCUF(c.UF, c.moment), c.offset) << c.UF << ' ' << DateTimeTodh(c.moment);
}

TEST_F(TimeZone, ARememberedOffsetHoldsOverTheSetting) {
  const DateTime moment(2024, 3, 5, 8, 9, 10);
  EXPECT_EQ(XmlDateTime(moment, 13), "2024-03-05T08:09:10+01:00");
  TimeZoneConf().SetModoDeteccao(tzEstado);
  EXPECT_EQ(XmlDateTime(moment, 13), "2024-03-05T08:09:10-04:00");
  TimeZoneConf().SetModoDeteccao(tzManual);
  TimeZoneConf().SetTimeZoneStr("-03:30");
  EXPECT_EQ(XmlDateTime(moment, 13), "2024-03-05T08:09:10-03:30");
  // The moment's own -300 minutes win over the manual -03:30.
  EXPECT_EQ(XmlDateTime(moment.WithUtcOffset(-300), 13), "2024-03-05T08:09:10-05:00");
}

TEST_F(TimeZone, TheKeysMonthIsThatOfTheZoneInForce) {
  const auto month = [](DateTime emission) { return GerarChaveAcesso(35, emission, "1", 1, 1, 1, 5).substr(2, 4); };
  const DateTime early(2024, 6, 1, 1);
  EXPECT_EQ(month(early), "2406");
  TimeZoneConf().SetModoDeteccao(tzEstado);
  // 01:00 on 1 June at +01:00 is 21:00 on 31 May at the state's -03:00, so the key falls in May.
  EXPECT_EQ(month(early), "2405");
  EXPECT_EQ(month(early.WithUtcOffset(-180)), "2406");
}

TEST_F(TimeZone, OnlyTheManualModeHasAnOffsetAndItIsValid) {
  TTimeZoneConf setting;
  setting.SetTimeZoneStr("-03:00");
  // Outside manual mode the assignment is dropped without an error.
  EXPECT_EQ(setting.TimeZoneStr(), "");
  setting.SetModoDeteccao(tzManual);
  // The length is checked first, then the sign, the separator, the hour and the minute. Hour -12
  // is refused, while +14 gets as far as its minutes.
  const std::pair<const char*, const char*> cases[] = {{"-3:00", "Tamanho"}, {"003:00", "Primeiro"},
                                                       {"-03.00", "Quarto"}, {"-12:00", "Hora"},
                                                       {"+x1:00", "Hora"},   {"+14:60", "Minuto"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { setting.SetTimeZoneStr(c.first); },
                testing::ThrowsMessage<EZUZeException>(testing::StartsWith(c.second)));
  }
  // Switching to manual took over the system's offset, and the refused values left it untouched.
  EXPECT_EQ(setting.TimeZoneStr(), "+01:00");
}

}  // namespace
}  // namespace zarvo::dfe
