/*
 * Builds an uncompressed 24-bit BMP in memory, header first, then the pixels from the bottom row
 * up, each as blue, green, red.
 */
#include "reports/sample_logo.h"

namespace zarvo::test {

std::string SampleLogo(int width, int height) {
  std::string file = "BM";
  // Thirteen little-endian words after "BM" make the 54 bytes of header.
  for (const int field : {54 + width * height * 3, 0, 54, 40, width, height, 24 << 16 | 1, 0, 0, 0, 0, 0, 0}) {
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(field >> shift);
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) file += x < width / 2 && y < height / 2 ? "\x20\x20\xE0" : "\xC0\x40\x20";
  }
  return file;
}

}  // namespace zarvo::test
