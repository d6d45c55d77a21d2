// Windows bitmap files.
#pragma once

#include <string_view>

#include "base/image.h"

namespace zarvo::inline base {

/// Reads 1 to 32 bits a pixel: plain, with bit fields or run-length coded. Raises EImageError for a damaged file.
Image DecodeBmp(std::string_view bytes);

}  // namespace zarvo::inline base
