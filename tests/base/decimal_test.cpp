/*
 * Checks decimal text for doubles and for `Currency`, a fixed-point amount with four decimals.
 * Formatting rounds halves away from zero, parsing returns an empty optional for what it refuses,
 * and conversions or sums that do not fit throw.
 */
#include "base/decimal.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/exception.h"
#include "support/printers.h"

namespace zarvo {
namespace {

TEST(Decimal, DoublesRoundHalfAwayFromZeroOnTheirShortestText) {
  // 2.675 is stored slightly below its written value, so rounding the stored number would give
  // 2.67; working from the shortest text gives 2.68. A result that rounds to zero loses its minus
  // sign.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.675, 2, "2.68"},
      {1.005, 2, "1.01"},
      {-1.005, 2, "-1.01"},
      {1234567.12, 10, "1234567.1200000000"},
      {9.995, 2, "10.00"},
      {-0.004, 2, "0.00"},
      {0.5, 0, "1"},
      {1e-7, 10, "0.0000001000"},
      {0.1 + 0.2, 4, "0.3000"},
      {1e15, 2, "1000000000000000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.text);
}

TEST(Decimal, CurrencyKeepsEveryDigit) {
  // This is the largest 64-bit integer in ten-thousandths; one more, ending in 5808, is refused by
  // the parser below.
  EXPECT_EQ(FormatDecimal(922'337'203'685'477.5807_cur, 4), "922337203685477.5807");
  EXPECT_EQ(ParseCurrency("922337203685477.5807"), 922'337'203'685'477.5807_cur);
  EXPECT_EQ(FormatDecimal(-0.005_cur, 2), "-0.01");
  EXPECT_EQ(FormatDecimal(1'234'567.5_cur, 2, kBrazilianSeparators), "1.234.567,50");
  EXPECT_EQ(FormatDecimal(-123.0_cur, 0, kBrazilianSeparators), "-123");
  EXPECT_EQ(FormatShortest(120.50_cur), "120.5");
  EXPECT_EQ(FormatShortest(Currency(100)), "100");
}

TEST(Decimal, ParsesPlainNumbersOnly) {
  // The fifth decimal is rounded, not cut: 1.23455 becomes 1.2346.
  EXPECT_EQ(ParseCurrency(" +1.23455 "), 1.2346_cur);
  EXPECT_EQ(ParseCurrency("-.5"), -0.5_cur);
  EXPECT_EQ(ParseCurrency("1.5e2"), Currency(150));
  for (const char* text : {"", "1,5", "1.2.3", "nan", "inf", "+-1", "1e999", "922337203685477.5808"}) {
    EXPECT_EQ(ParseCurrency(text), std::nullopt) << text;
  }
}

TEST(Currency, RefusesWhatDoesNotFit) {
  EXPECT_EQ(Currency::FromDouble(19.99), 19.99_cur);
  EXPECT_THROW(Currency::FromDouble(1e15), EConvertError);
  EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()), EConvertError);
  // The sum, 922,337,203,685,478, passes the limit of 922,337,203,685,477.5807.
  EXPECT_THROW(922'337'203'685'477_cur + 1, EConvertError);
}

}  // namespace
}  // namespace zarvo
