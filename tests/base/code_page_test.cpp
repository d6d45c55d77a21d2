#include "base/code_page.h"

#include <gmock/gmock.h>

namespace zarvo {
namespace {

TEST(CodePage, ConvertsToThePagesOfReceiptPrinters) {
  const std::pair<int, std::string_view> cases[] = {{437, "\x87\x82\x61\x9B"},
                                                    {850, "\x87\x82\xC6\xBD"},
                                                    {852, "\x87\x82\x61\x3F"},
                                                    {860, "\x87\x82\x84\x9B"},
                                                    {1252, "\xE7\xE9\xE3\xA2"},
                                                    {65001,
                                                     "ç"
                                                     "é"
                                                     "ã"
                                                     "¢"}};
  for (const auto& [page, bytes] : cases) EXPECT_EQ(ToCodePage("çéã¢", page), bytes) << page;
  EXPECT_EQ(ToCodePage("a\x01\x7F→", 850), "a\x01\x7F?");
  // What a page lacks is printed as it is written plainly, where the page has that.
  EXPECT_EQ(ToCodePage("“Não” – 5€…", 850), "\"N\xC6o\" - 5EUR...");
  // A pasted text prints the letters that it shows.
  EXPECT_EQ(ToCodePage("Na\u0303o\u200B", 850), "N\xC6o");
  EXPECT_EQ(ToCodePage("“Não” – 5€\u2212", 1252), "\x93N\xE3o\x94 \x96 5\x80-");
  EXPECT_THROW(ToCodePage("a", 999), EConvertError);
}

}  // namespace
}  // namespace zarvo
