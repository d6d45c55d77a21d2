/*
 * Checks packing and unpacking: `GZip` writes gzip, and `UnZip` recognises three formats without
 * being told which, refusing damaged or oversized data.
 */
#include "base/gzip.h"

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/exception.h"

namespace zarvo {
namespace {

TEST(Gzip, UnpacksAllThreeFormats) {
  for (const char* packed : {"H4sIAAAAAAACA7MpSi32c0u1y89WgCEbfagYAMJfyYIcAAAA", "eJyzKUot9nNLtcvPVoAhG32oGACKrgly",
                             "sylKLfZzS7XLz1aAIRt9qBgA"}) {
    EXPECT_EQ(UnZip(DecodeBase64(packed)), "<resNFe>ok ok ok ok</resNFe>") << packed;
  }
}

TEST(Gzip, PacksAsGzip) {
  std::string text;
  for (int i = 0; i < 50'000; ++i) text += std::to_string(i);
  EXPECT_TRUE(GZip(text).starts_with("\x1F\x8B"));
  EXPECT_TRUE(UnZip(GZip(text)) == text);
  EXPECT_EQ(UnZip(GZip("")), "");
}

TEST(Gzip, PacksEachTextAloneAfterAnother) {
  const std::string large(100'000, 'x');
  const std::string first = GZip(large);
  EXPECT_EQ(UnZip(GZip("<a/>")), "<a/>");
  // Equal output for equal input shows that no state from the small text in between leaks into the
  // next packing.
  EXPECT_EQ(GZip(large), first);
}

TEST(Gzip, RefusesDamagedData) {
  std::string packed = GZip("<resNFe/>");
  // Every proper prefix is tried, the empty one included.
  for (std::size_t size = 0; size < packed.size(); ++size) EXPECT_THROW(UnZip(packed.substr(0, size)), EZUZeException);
  // Gzip ends with a four-byte CRC-32 and a four-byte length, so the sixth byte from the end lies
  // in the former.
  packed[packed.size() - 6] ^= 1;  // In the checksum.
  EXPECT_THROW(UnZip(packed), EZUZeException);
}

// One byte over the limit is enough, and the limit counts unpacked bytes.
TEST(Gzip, StopsAt64Megabytes) { EXPECT_THROW(UnZip(GZip(std::string(64 * 1024 * 1024 + 1, ' '))), EZUZeException); }

}  // namespace
}  // namespace zarvo
