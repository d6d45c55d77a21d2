/*
 * Checks a date and time value counted in days from 30 December 1899: building it, formatting it
 * by pattern, and reading it from the forms found in documents. Constructors throw on impossible
 * dates, whereas `EncodeDataHora` returns an empty optional.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "support/printers.h"

namespace zarvo {
namespace {

TEST(DateTime, CountsDaysFromTheZeroDate) {
  EXPECT_TRUE(DateTime(1899, 12, 30).IsZero());
  EXPECT_FALSE(DateTime(1899, 12, 30, 10).HasDate());
  // The fraction is a part of the day: 0.75 of 24 hours is 18:00.
  EXPECT_EQ(DateTime::FromDays(45356.75), DateTime(2024, 3, 5, 18));
  EXPECT_EQ(DateTime::FromUnixTime(1'709'164'800), DateTime(2024, 2, 29));
  // 31 March 2024 was a Sunday, so weekdays count from 0 on Sunday.
  EXPECT_EQ(DateTime(2024, 3, 31).Weekday(), 0);
  EXPECT_THROW(DateTime(2023, 2, 29), EConvertError);
  EXPECT_THROW(DateTime::FromDays(1e300), EConvertError);
}

TEST(DateTime, FillsPatterns) {
  const DateTime value(2024, 3, 5, 8, 9, 10, 7);
  // In these patterns `mm` is the month and `nn` the minutes.
  EXPECT_EQ(FormatDateTime("yyyy-mm-ddThh:nn:ss.zzz", value), "2024-03-05T08:09:10.007");
  EXPECT_EQ(FormatDateTime("d/m/yy", value), "5/3/24");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", DateTime(1800, 1, 2, 3, 4)), "02/01/1800 03:04");
}

TEST(DateTime, ReadsTheFormsThatDocumentsUse) {
  EXPECT_EQ(EncodeDataHora("2024-03-05"), DateTime(2024, 3, 5));
  // After a bare date, "-03:00" is an offset and must not be read as a time.
  EXPECT_EQ(EncodeDataHora("2024-03-05-03:00"), DateTime(2024, 3, 5));
  EXPECT_EQ(EncodeDataHora("2024-03"), DateTime(2024, 3, 1));
  EXPECT_EQ(EncodeDataHora("20240305102030"), DateTime(2024, 3, 5, 10, 20, 30));
  // Milliseconds are dropped in reading.
  EXPECT_EQ(EncodeDataHora("2024-03-05T10:20:30.123Z"), DateTime(2024, 3, 5, 10, 20, 30));
  EXPECT_EQ(EncodeDataHora("5/3/2024 10:20", "DD/MM/YYYY"), DateTime(2024, 3, 5, 10, 20));
  // An all-zero date is read as the zero value, not as a failure.
  EXPECT_EQ(EncodeDataHora("0000-00-00"), DateTime());
  for (const char* text : {"", "ontem", "2024-02-30", "2024-03-05T25:00:00", "2024-03-05T10:20:30 e meia"}) {
    EXPECT_EQ(EncodeDataHora(text), std::nullopt) << text;
  }
}

TEST(DateTime, RemembersItsOffsetUntilItChanges) {
  const DateTime read = EncodeDataHora("2024-03-05T10:20:30-04:00").value();
  // Equality ignores the offset: the right-hand side has none.
  EXPECT_EQ(read, DateTime(2024, 3, 5, 10, 20, 30));
  EXPECT_EQ(FormatUtcOffset(read.UtcOffset().value()), "-04:00");
  EXPECT_EQ(read.PlusDays(1).UtcOffset(), std::nullopt);
}

}  // namespace
}  // namespace zarvo
