/*
 * Checks tables that pair enum values with their text codes, and the converters built over one
 * table. `Lenient`, `Strict` and `Listed` read a text into a value and differ in how loosely they
 * match and in what a miss does, while `ToCode` goes the other way. The two sample tables hold
 * deliberate duplicates, so that the order of entries shows in the results.
 */
#include "base/code_table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/exception.h"

namespace zarvo {
namespace {

enum class TSample { first, shared_early, shared_late, letters, unlisted };
using enum TSample;
// "2" belongs to two values and `letters` has two codes, which tells first-match from last-match
// and shows which code is written back.
constexpr auto kSample = Codes<TSample>(
    "TSample", {{first, "1"}, {shared_early, "2"}, {shared_late, "2"}, {letters, "SN"}, {letters, "09"}});

TEST(CodeTable, ACodeIsTakenInAnyCasePastBlanksAndANumberWithOrWithoutZerosInFront) {
  struct Case {
    std::string_view listed, text;
    bool same;
  };
  // Zeros in front are ignored only when both sides are all digits, so "S41" and "041" differ. "0"
  // equals "00" but not an empty text: dropping zeros must not turn a zero into nothing.
  for (const auto& [listed, text, same] :
       {Case{"04", "4", true}, Case{"04", " 004\t", true}, Case{"4", "04", true}, Case{"0", "00", true},
        Case{"SN", " sn ", true}, Case{"04", "40", false}, Case{"0", "", false}, Case{"", " ", true},
        Case{"04", "+4", false}, Case{"04", "4 0", false}, Case{"S41", "041", false}}) {
    EXPECT_EQ(SameCode(listed, text), same) << '"' << listed << "\" and \"" << text << '"';
  }
}

TEST(CodeTable, LenientTakesTheLastMatchAndFallsBack) {
  constexpr auto convert = Lenient(kSample);
  EXPECT_EQ(convert("sn"), letters);
  EXPECT_EQ(convert("2"), shared_late);
  EXPECT_EQ(convert(" 9"), letters);
  EXPECT_EQ(convert("3"), first);
  // `Find` reports the miss that the call itself hides behind the fallback.
  EXPECT_EQ(convert.Find("3"), std::nullopt);
}

TEST(CodeTable, StrictTakesTheFirstExactMatchOrRaises) {
  EXPECT_EQ(Strict(kSample)("2"), shared_early);
  EXPECT_THAT([] { Strict(kSample)("sn"); },
              testing::ThrowsMessage<EZUZeException>("Valor string inválido para TSample: sn"));
}

TEST(CodeTable, ListedIgnoresCaseAndBlanksAroundOrRaisesNamingThoseTaken) {
  constexpr auto convert = Listed(kSample);
  EXPECT_EQ(convert(" sn\t"), letters);
  EXPECT_EQ(convert("9"), letters);
  // The expected message names "2" once although two entries carry it.
  for (const char* unlisted : {"3", "", "s n", "90"}) {
    EXPECT_THAT([&] { convert(unlisted); }, testing::ThrowsMessage<EZUZeException>(fmt::format(
                                                "Valor não aceito: \"{}\". Aceitos: 1, 2, SN, 09.", unlisted)));
  }
  EXPECT_EQ(convert.Find("3"), std::nullopt);
}

enum class TKind { none, some };
// "01" and "1" count as the same code, so the message lists only the first.
constexpr auto kKinds = Codes<TKind>("TKind", {{TKind::none, ""}, {TKind::some, "01"}, {TKind::some, "1"}});

TEST(CodeTable, ListedSaysEachCodeOnceAndLeavesTheEmptyOneUnsaid) {
  constexpr auto convert = Listed(kKinds);
  // A blank text matches the empty code instead of being refused.
  EXPECT_EQ(convert("  "), TKind::none);
  EXPECT_THAT([&] { convert("2"); }, testing::ThrowsMessage<EZUZeException>("Valor não aceito: \"2\". Aceitos: 01."));
}

TEST(CodeTable, WritesAValuesFirstCode) {
  EXPECT_EQ(ToCode(kSample)(letters), "SN");
  // A value without an entry gives an empty text, not an exception.
  EXPECT_EQ(ToCode(kSample)(unlisted), "");
}

}  // namespace
}  // namespace zarvo
