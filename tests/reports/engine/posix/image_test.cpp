/*
 * Checks that pictures in several JPEG, PNG and BMP variants decode to the right colours, and
 * still have them after being placed in a PDF and rendered back. The same two tests run for each
 * sample file: one on the whole file, one on shortened copies that must fail. A separate test
 * gives a bitmap impossible dimensions.
 */
#include "base/image.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "reports/engine/pdf.h"
#include "reports/pdf_judges.h"
#include "reports/sample_logo.h"
#include "support/published.h"

namespace zarvo::reports {
namespace {

/// Each is 14 by 16 pixels: on the left red over white (or transparent), on the right blue.
class ImageFile : public testing::TestWithParam<const char*> {
 protected:
  std::string bytes_ = platform::ReadFile(test::SourcePath("tests/reports/engine/images/") + GetParam());
};

// Compares three points, given in pixels of the 14 by 16 sample, with a tolerance of 8 per channel
// because JPEG is lossy. Zoom is how many times larger the image is: at 10 the width is 140, and
// point (2, 13) is read at (13 * 140 + 2) * 10 * 3.
void ExpectSampleColors(const Image& image, int zoom) {
  const auto expect = [&](int x, int y, std::vector<int> levels) {
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(image.pixels.at((y * image.width + x) * zoom * 3 + i), levels[i], 8) << x << y;
  };
  expect(2, 2, {255, 0, 0});
  expect(2, 13, {255, 255, 255});
  expect(12, 13, {0, 0, 255});
}

TEST_P(ImageFile, IsDecodedAndReachesThePdf) {
  const std::shared_ptr<const Image> image = DecodeImage(bytes_);
  ExpectSampleColors(*image, 1);
  // The picture fills a page ten times its pixel size, hence the zoom of 10 in the next check.
  const Document document{.pages = {{140, 160, {ImageShape{{0, 0, 140, 160}, image}}}}};
  ExpectSampleColors(*DecodeImage(test::PdfPicture(ToPdf(document))), 10);
}

TEST_P(ImageFile, FailsWhenCutShort) {
  // Even with three quarters of the file present, decoding must throw and not return a partly
  // filled picture.
  for (const std::size_t size : {std::size_t{4}, std::size_t{30}, bytes_.size() * 3 / 4}) {
    EXPECT_THROW(DecodeImage(bytes_.substr(0, size)), EImageError) << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageFile,
                         testing::Values("rgb.jpg", "progressive.jpg", "cmyk.jpg", "alpha.png", "palette.png",
                                         "4bit.bmp", "runs.bmp", "565.bmp", "old.bmp"));

TEST(Image, AnAbsurdSizeIsRefusedBeforeAnyMemoryIsTaken) {
  // Bytes 18 to 25 of a BMP hold width and height as little-endian 32-bit numbers; both become
  // 2147483647.
  EXPECT_THAT([] { DecodeImage(test::SampleLogo().replace(18, 8, "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F")); },
              testing::ThrowsMessage<EImageError>(testing::HasSubstr("tamanho inválido")));
}

}  // namespace
}  // namespace zarvo::reports
