// Pictures: logos and watermarks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"

namespace zarvo::inline base {

class EImageError : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

struct Image {
  /// White all over. Raises EImageError for a size that is empty or beyond reason.
  Image(std::int64_t columns, std::int64_t rows);

  int width;
  int height;
  std::vector<std::uint8_t> pixels;  ///< Red, green and blue, from the top row down; transparency shows white paper.
  std::string jpeg;                  ///< The original bytes, when a PDF can hold them as they are.
};

/// Recognises JPEG, PNG and BMP by their content. Raises EImageError for anything else, and for a damaged picture.
std::shared_ptr<const Image> DecodeImage(std::string_view bytes);

}  // namespace zarvo::inline base
