/*
 * Checks numbers formatted by a mask with optional sections for negative and zero values.
 */
#include "base/number_mask.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(FormatFloat, FollowsTheMask) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  };
  // "0" forces a digit, "#" shows one only if needed, and a comma asks for grouping. Digits beyond
  // the mask are kept, and an empty negative section falls back to the first with a minus sign.
  const Case cases[] = {
      {",0.00", 1234567.5, "1.234.567,50"},
      {",0.00", 999.995, "1.000,00"},
      {",0.00", -0.004, "0,00"},
      {",0.00", -123.4, "-123,40"},
      {"0", 1234.5, "1235"},
      {"###,###,##0.00##", 12.345, "12,345"},
      {"#.##", 0.5, ",5"},
      {"0.##", 3, "3"},
      {"000,000,000", 1234, "000.001.234"},
      {"R$ ,0.00", 7, "R$ 7,00"},
      {"0.0' 0#;'%", 2, "2,0 0#;%"},
      {"0.00;(0.00);nada", -1, "(1,00)"},
      {"0.00;(0.00);nada", 0, "nada"},
      {"0.00;;nada", -1, "-1,00"},
      {"", 1234.5, "1234,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.mask, c.value), c.text) << c.mask;
  // Default separators write a point and no grouping, despite the comma in the mask.
  EXPECT_EQ(FormatFloat(",0.00", *ParseCurrency("-1234.005"), {}), "-1234.01");
}

}  // namespace
}  // namespace zarvo
