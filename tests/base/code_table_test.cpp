#include "base/code_table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/exception.h"

namespace zarvo {
namespace {

enum class TSample { first, shared_early, shared_late, letters, unlisted };
using enum TSample;
constexpr auto kSample = Codes<TSample>(
    "TSample", {{first, "1"}, {shared_early, "2"}, {shared_late, "2"}, {letters, "SN"}, {letters, "09"}});

TEST(CodeTable, LenientIgnoresCaseTakesTheLastMatchAndFallsBack) {
  constexpr auto convert = Lenient(kSample);
  EXPECT_EQ(convert("sn"), letters);
  EXPECT_EQ(convert("2"), shared_late);
  EXPECT_EQ(convert("3"), first);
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
  EXPECT_EQ(convert("09"), letters);
  for (const char* unlisted : {"3", "", "s n"}) {
    EXPECT_THAT([&] { convert(unlisted); }, testing::ThrowsMessage<EZUZeException>(fmt::format(
                                                "Valor não aceito: \"{}\". Aceitos: 1, 2, SN, 09.", unlisted)));
  }
  EXPECT_EQ(convert.Find("3"), std::nullopt);
}

TEST(CodeTable, WritesAValuesFirstCode) {
  EXPECT_EQ(ToCode(kSample)(letters), "SN");
  EXPECT_EQ(ToCode(kSample)(unlisted), "");
}

}  // namespace
}  // namespace zarvo
