// What the example hosts make of an answer, with the code that they carry.

#include <string>

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "examples/utf8.h"

namespace zarvo::test {
namespace {

// An authorised manifest that lists hundreds of CT-e is far longer than any buffer that an example might keep.
TEST(ExampleAnswers, ComeThroughWholeHoweverLong) {
  std::u16string answer = u"100|Autorizado o uso do MDF-e|";
  while (answer.size() < 200'000) answer += u"<xObs>Galpão nº 3, 𝄞 Conceição</xObs>";
  const std::string whole = FromUtf16(answer);
  // Compared by size first, so that a failure does not print the whole text.
  for (int time = 0; time < 2; ++time) {
    const std::string text = Utf8(answer.c_str());
    ASSERT_EQ(text.size(), whole.size());
    EXPECT_TRUE(text == whole);
    EXPECT_STREQ(Utf8(u"OK"), "OK");
    EXPECT_STREQ(Utf8(nullptr), "");
  }
}

}  // namespace
}  // namespace zarvo::test
