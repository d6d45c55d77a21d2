// Pictures that are kept in files.
#pragma once

#include <memory>
#include <string_view>

#include "base/image.h"

namespace zarvo::platform {

/// `DecodeImage` for a file, which a failure names.
std::shared_ptr<const Image> LoadImageFile(std::string_view path);

}  // namespace zarvo::platform
