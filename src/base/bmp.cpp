/*
 * Decodes a bitmap in two steps: the constructor reads the headers into fields, then the pixels
 * are read row by row or run by run. Both ways hand each pixel's raw value and stored position to
 * one function, which looks up the palette, turns the row the right way up and writes three bytes
 * of colour. Each read of the file goes through one bounds-checked function, so a truncated file
 * raises instead of reading past the end.
 */
#include "base/bmp.h"

#include <array>
#include <bit>
#include <cstdlib>

namespace zarvo::inline base {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kOldHeaderSize = 12;

enum Compression : std::uint32_t { kPlain, kRuns8, kRuns4, kBitFields };

[[noreturn]] void Damaged() { throw EImageError("Imagem BMP danificada"); }

class BmpReader {
 public:
  explicit BmpReader(std::string_view bytes) : bytes_(bytes) {
    const std::uint32_t header_size = Number(kFileHeaderSize, 4);
    const bool old = header_size == kOldHeaderSize;
    width_ = old ? Number(18, 2) : std::int64_t{static_cast<std::int32_t>(Number(18, 4))};
    height_ = old ? Number(20, 2) : std::int64_t{static_cast<std::int32_t>(Number(22, 4))};
    depth_ = Number(old ? 24 : 28, 2);
    compression_ = old ? kPlain : Number(30, 4);
    palette_ = kFileHeaderSize + std::uint64_t{header_size};
    palette_entry_size_ = old ? 3 : 4;
    // Leaves depths of 1, 2, 4, 8, 16, 24 and 32; zero is refused too, as it has no bit set.
    if (compression_ > kBitFields || depth_ > 32 || (depth_ != 24 && !std::has_single_bit(depth_))) Damaged();

    if (compression_ == kBitFields) {
      // The masks follow the 14-byte file header and a 40-byte information header, hence offset
      // 54.
      masks_ = {Number(54, 4), Number(58, 4), Number(62, 4)};
    } else if (depth_ == 16) {
      masks_ = {0x7C00, 0x03E0, 0x001F};
    }
  }

  Image Read() const {
    Image image(width_, std::abs(height_));
    if (compression_ == kRuns8 || compression_ == kRuns4) {
      ReadRuns(image);
    } else {
      ReadRows(image);
    }
    return image;
  }

 private:
  // Little-endian: the highest byte is taken first and shifted up.
  std::uint32_t Number(std::uint64_t at, unsigned size) const {
    if (at + size > bytes_.size()) Damaged();
    std::uint32_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes_[static_cast<std::size_t>(at + size)]);
    return number;
  }

  /// The pixel at `index` among those that are packed from `start` on.
  std::uint32_t Packed(std::uint64_t start, std::uint64_t index) const {
    // The leftmost pixel sits in the highest bits: at 4 bits, index 3 starts at bit 12, so it is
    // the low half of the second byte.
    const std::uint64_t bit = index * depth_;
    if (depth_ >= 8) return Number(start + bit / 8, depth_ / 8);
    return Number(start + bit / 8, 1) >> (8 - depth_ - bit % 8) & ((1U << depth_) - 1);
  }

  void Put(Image& image, std::int64_t x, std::int64_t stored_row, std::uint32_t value) const {
    // Runs and jumps can lead past the edges; such pixels are dropped.
    if (x >= image.width || stored_row >= image.height) return;
    // Palette entries store blue, green, red, which read little-endian gives 0xRRGGBB, as the
    // default masks expect.
    if (depth_ <= 8) value = Number(palette_ + std::uint64_t{value} * palette_entry_size_, 3);
    const std::int64_t y = height_ < 0 ? stored_row : image.height - 1 - stored_row;
    auto at = static_cast<std::size_t>((y * image.width + x) * 3);
    for (const std::uint64_t mask : masks_) {
      // Dividing by the mask cancels its position, so no shift is needed: 16 of 31 becomes 131.
      // The 64-bit mask keeps the product from overflowing when it covers the top byte.
      image.pixels[at++] = mask == 0 ? 0 : static_cast<std::uint8_t>((value & mask) * 255 / mask);
    }
  }

  void ReadRows(Image& image) const {
    const std::uint64_t start = Number(10, 4);
    // Rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes and occupy 16.
    const std::uint64_t stride = (width_ * depth_ + 31) / 32 * 4;
    for (int row = 0; row < image.height; ++row) {
      for (int x = 0; x < image.width; ++x) Put(image, x, row, Packed(start + row * stride, x));
    }
  }

  void ReadRuns(Image& image) const {
    enum Escape : std::uint32_t { kEndOfRow, kEndOfImage, kJump };
    if (depth_ != (compression_ == kRuns8 ? 8 : 4)) Damaged();
    std::int64_t x = 0;
    std::int64_t row = 0;
    for (std::uint64_t at = Number(10, 4); row < image.height; at += 2) {
      const std::uint32_t repeats = Number(at, 1);
      const std::uint32_t code = Number(at + 1, 1);
      if (repeats > 0) {
        // At 4 bits the two halves of the byte alternate; at 8 bits the index stays 0.
        for (std::uint32_t i = 0; i < repeats; ++i) Put(image, x++, row, Packed(at + 1, i % (8 / depth_)));
      } else if (code == kEndOfImage) {
        break;
      } else if (code == kEndOfRow) {
        x = 0;
        ++row;
      } else if (code == kJump) {
        // Moves to the pair that holds the offsets; the loop's own step then passes it.
        at += 2;
        x += Number(at, 1);
        row += Number(at + 1, 1);
      } else {
        for (std::uint32_t i = 0; i < code; ++i) Put(image, x++, row, Packed(at + 2, i));
        // Literal pixels are padded to an even number of bytes: 5 of 4 bits need 3 and take 4.
        at += (std::uint64_t{code} * depth_ + 15) / 16 * 2;
      }
    }
  }

  std::string_view bytes_;
  std::int64_t width_;
  std::int64_t height_;  ///< Negative when the top row comes first.
  std::uint32_t depth_;
  std::uint32_t compression_;
  std::uint64_t palette_;
  std::uint32_t palette_entry_size_;
  std::array<std::uint32_t, 3> masks_ = {0xFF0000, 0x00FF00, 0x0000FF};
};

}  // namespace

Image DecodeBmp(std::string_view bytes) { return BmpReader(bytes).Read(); }

}  // namespace zarvo::inline base
