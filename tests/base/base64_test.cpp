/*
 * Checks Base64 in both directions, then what the decoder forgives and refuses.
 */
#include "base/base64.h"

#include <gtest/gtest.h>

#include "base/exception.h"

namespace zarvo {
namespace {

using namespace std::string_literals;

TEST(Base64, MatchesTheVectorsOfRfc4648) {
  const std::pair<std::string, std::string> kCases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\0\0"s, "+/8AAA=="}};
  for (const auto& [bytes, text] : kCases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // 300 bytes are 100 groups of three, each giving four characters, with no line breaks added.
  EXPECT_EQ(EncodeBase64(std::string(300, '\0')), std::string(400, 'A'));
}

TEST(Base64, ToleratesLayoutButNotForeignCharacters) {
  EXPECT_EQ(DecodeBase64(" Zm9v\r\n\tYmE=\n"), "fooba");
  EXPECT_EQ(DecodeBase64("Zm9vYg"), "foob");
  // "Zm9vY" leaves one character over, whose six bits cannot fill a byte; padding may be missing,
  // but not followed by more data.
  for (const char* text : {"Zm9v*mFy", "Zg==Zg==", "Zm9vY", "Zm9é"}) EXPECT_FALSE(TryDecodeBase64(text)) << text;
  EXPECT_THROW(DecodeBase64("<xml/>"), EConvertError);
}

}  // namespace
}  // namespace zarvo
