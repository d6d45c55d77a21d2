/*
 * Pins how dates, times and numbers become text and are read back, first under Brazilian settings
 * and then under a format that one scope installs. The strict readers return the exact value or
 * refuse the text, while StringToDateTime forgives other separators, a zone suffix and an empty
 * text. The last test turns to the host's eight-bit encoding.
 */
#include "platform/locale.h"

#include <gmock/gmock.h>

#include "base/exception.h"
#include "support/fake_clock.h"

// On Windows these tests expect Brazilian regional settings, which scripts/wine provides.

namespace zarvo::platform {
namespace {

TEST(Locale, WritesBrazilianDates) {
  EXPECT_EQ(DateTimeToStr(DateTime(2026, 3, 4, 5, 6, 7)), "04/03/2026 05:06:07");
  // A time of midnight is left out, so a date alone does not gain 00:00:00.
  EXPECT_EQ(DateTimeToStr(DateTime(2026, 3, 4)), "04/03/2026");
  // A default value is day zero of the calendar and is written as that date, not as an empty text.
  EXPECT_EQ(DateTimeToStr({}), "30/12/1899");
  EXPECT_EQ(TimeToStr(DateTime(2026, 3, 4, 17, 0)), "17:00:00");
}

TEST(Locale, ReadsBrazilianDates) {
  test::FakeClock clock(DateTime(2026, 6, 1));
  // The fake clock's 2026 supplies a missing year and settles a short one: 75 becomes 2075, 49
  // years ahead, but 76 would lie 50 ahead and becomes 1976. A time alone falls on day zero, and
  // its ",25" is a fraction, 250 ms.
  const std::pair<const char*, DateTime> kCases[] = {
      {" 04/03/2025  17:06:07 ", {2025, 3, 4, 17, 6, 7}},
      {"4/3/2025 7:06", {2025, 3, 4, 7, 6}},
      {"04/03/75", {2075, 3, 4}},
      {"04/03/76", {1976, 3, 4}},
      {"04/03", {2026, 3, 4}},
      {"17:06:07,25", {1899, 12, 30, 17, 6, 7, 250}},
  };
  for (const auto& [text, value] : kCases) EXPECT_EQ(TryStrToDateTime(text), value) << text;
  for (const char* text :
       {"", "5", "29/02/2025", "2025-03-04", "03/13/2025", "04/03/2025 24:00", "04/03/2025 x", "1/2/3/4"}) {
    EXPECT_FALSE(TryStrToDateTime(text)) << text;
  }
  EXPECT_THAT([] { StrToDateTime("ontem"); },
              testing::ThrowsMessage<EConvertError>(testing::StrEq("'ontem' is not a valid date and time")));
  EXPECT_THROW(StrToDate("04/03/2025 10:00"), EConvertError);
}

TEST(Locale, ReadsHandWrittenDatesLeniently) {
  // The offset is dropped, not applied: 17:06:07 stays 17:06:07.
  EXPECT_EQ(StringToDateTime("04-03-2025 17:06:07-03:00"), DateTime(2025, 3, 4, 17, 6, 7));
  EXPECT_EQ(StringToDateTime("04.03.2025 17:06Z "), DateTime(2025, 3, 4, 17, 6));
  EXPECT_TRUE(StringToDateTime("0").IsZero());
  EXPECT_TRUE(StringToDateTime("").IsZero());
}

TEST(Locale, WritesAndReadsBrazilianNumbers) {
  // Fifteen significant digits hide the binary error of 0.1 + 0.2. The exponent form starts at
  // 1E15 and, among the small values here, is used for 1,5E-6 but not for 0,00001.
  const std::pair<double, const char*> kCases[] = {{0, "0"},           {-1234.5, "-1234,5"},
                                                   {0.1 + 0.2, "0,3"}, {1e-5, "0,00001"},
                                                   {1.5e-6, "1,5E-6"}, {999999999999999.0, "999999999999999"},
                                                   {1e15, "1E15"},     {2.0 / 3, "0,666666666666667"}};
  for (const auto& [value, text] : kCases) EXPECT_EQ(FloatToStr(value), text);
  EXPECT_EQ(CurrToStr(1234.50_cur), "1234,5");
  EXPECT_EQ(StrToCurr(" 1234,56 "), 1234.56_cur);
  EXPECT_EQ(StrToFloat("1,5E-6"), 1.5e-6);
  // A thousands separator is refused even where it is well placed, as in 1.234,56.
  for (const char* text : {"", "1.234", "1.234,56", "1,2,3"}) EXPECT_THROW(StrToCurr(text), EConvertError) << text;
}

TEST(Locale, FollowsOtherRegions) {
  const ScopedRegionalFormat united_states(
      {.short_date = "m/d/yyyy", .long_time = "h:nn:ss", .twelve_hours = true, .numbers = {'.', ','}});
  // On a twelve-hour clock both hour 0 and hour 12 are written as 12, so only AM or PM tells them
  // apart when the text is read back.
  const std::pair<DateTime, const char*> kCases[] = {{{2025, 3, 14, 0, 6, 7}, "3/14/2025 12:06:07 AM"},
                                                     {{2025, 3, 14, 12, 0}, "3/14/2025 12:00:00 PM"},
                                                     {{2025, 3, 14, 17, 0}, "3/14/2025 5:00:00 PM"}};
  for (const auto& [value, text] : kCases) {
    EXPECT_EQ(DateTimeToStr(value), text);
    EXPECT_EQ(StrToDateTime(text), value);
  }
  EXPECT_EQ(FloatToStr(1234.5), "1234.5");
  EXPECT_FALSE(TryStrToFloat("1,5"));
}

TEST(Locale, ReadsTheHostsEightBitText) {
  EXPECT_EQ(FromAnsi("S\xE3o Jo\xE3o \x80"), "São João €");
  EXPECT_EQ(FromAnsi(ToAnsi("Ação")), "Ação");
}

}  // namespace
}  // namespace zarvo::platform
