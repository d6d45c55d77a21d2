// Windows bitmap files.
#pragma once

#include <string_view>

#include "reports/engine/image.h"

namespace zarvo::reports {

/// Reads 1 to 32 bits a pixel: plain, with bit fields or run-length coded. Raises EReportError for a damaged file.
Image DecodeBmp(std::string_view bytes);

}  // namespace zarvo::reports
