#include "base/image.h"

#include <csetjmp>
#include <cstdio>

#include <fmt/core.h>
#include <jpeglib.h>
#include <png.h>
// This needs jpeglib.h before it.
#include <jerror.h>

#include "base/bmp.h"

namespace zarvo::inline base {
namespace {

/// A small file may claim any size, and the host has a 32-bit address space.
constexpr std::int64_t kMostPixels = 25'000'000;

Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, &png_image_free);
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0) {
    png.format = PNG_FORMAT_RGB;
    Image image(png.width, png.height);
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0) return image;
  }
  throw EImageError("Imagem PNG danificada");
}

class JpegReader {
 public:
  JpegReader() {
    info_.err = jpeg_std_error(&errors_);
    info_.client_data = this;
    errors_.error_exit = &Fail;
    // Of its warnings only one matters: it would make up the rest of a file that is cut short.
    errors_.emit_message = [](j_common_ptr info, int) {
      if (info->err->msg_code == JWRN_JPEG_EOF) Fail(info);
    };
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&info_); }

  Image Read(std::string_view bytes) {
    Guarded([&] {
      jpeg_create_decompress(&info_);
      jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
      jpeg_read_header(&info_, TRUE);
    });
    Image image(info_.image_width, info_.image_height);
    const bool inks = info_.num_components == 4;
    info_.out_color_space = inks ? JCS_CMYK : JCS_RGB;
    Guarded([&] { jpeg_start_decompress(&info_); });

    std::vector<JSAMPLE> row(std::size_t{info_.output_width} * info_.output_components);
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end();) {
      Guarded([&] {
        JSAMPROW start = row.data();
        jpeg_read_scanlines(&info_, &start, 1);
      });
      pixel = inks ? InksToLight(row, pixel) : std::copy(row.begin(), row.end(), pixel);
    }
    if (!inks) image.jpeg = bytes;
    return image;
  }

 private:
  using Output = std::vector<std::uint8_t>::iterator;

  /// Four-colour files store their inks inverted.
  static Output InksToLight(const std::vector<JSAMPLE>& row, Output pixel) {
    for (std::size_t at = 0; at < row.size(); at += 4) {
      for (std::size_t ink = 0; ink < 3; ++ink) *pixel++ = static_cast<std::uint8_t>(row[at + ink] * row[at + 3] / 255);
    }
    return pixel;
  }

  /// libjpeg reports a failure by never returning; `calls` must own nothing that needs a destructor.
  void Guarded(const auto& calls) {
    if (setjmp(escape_) != 0) throw EImageError("Imagem JPEG danificada");
    calls();
  }
  [[noreturn]] static void Fail(j_common_ptr info) {
    std::longjmp(static_cast<JpegReader*>(info->client_data)->escape_, 1);
  }

  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf escape_{};
};

}  // namespace

Image::Image(std::int64_t columns, std::int64_t rows)
    : width(static_cast<int>(columns)), height(static_cast<int>(rows)) {
  if (columns <= 0 || rows <= 0 || columns > kMostPixels / rows) {
    throw EImageError(fmt::format("Imagem de tamanho inválido: {} x {}", columns, rows));
  }
  pixels.assign(static_cast<std::size_t>(columns * rows * 3), 255);
}

std::shared_ptr<const Image> DecodeImage(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return std::make_shared<Image>(DecodePng(bytes));
  if (bytes.starts_with("\xFF\xD8")) return std::make_shared<Image>(JpegReader().Read(bytes));
  if (bytes.starts_with("BM")) return std::make_shared<Image>(DecodeBmp(bytes));
  throw EImageError("Formato de imagem desconhecido; use JPEG, PNG ou BMP");
}

}  // namespace zarvo::inline base
