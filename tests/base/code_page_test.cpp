#include "base/code_page.h"

#include <gmock/gmock.h>

namespace zarvo {
namespace {

TEST(CodePage, ConvertsToThePagesOfReceiptPrinters) {
  const std::pair<int, std::string_view> cases[] = {{437, "\x87\x82\x3F\x9B"},
                                                    {850, "\x87\x82\xC6\xBD"},
                                                    {852, "\x87\x82\x3F\x3F"},
                                                    {860, "\x87\x82\x84\x9B"},
                                                    {1252, "\xE7\xE9\xE3\xA2"},
                                                    {65001,
                                                     "ç"
                                                     "é"
                                                     "ã"
                                                     "¢"}};
  for (const auto& [page, bytes] : cases) EXPECT_EQ(ToCodePage("çéã¢", page), bytes) << page;
  EXPECT_EQ(ToCodePage("a\x01\x7F€", 850), "a\x01\x7F?");
  EXPECT_THROW(ToCodePage("a", 999), EConvertError);
}

}  // namespace
}  // namespace zarvo
