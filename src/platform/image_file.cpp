#include "platform/image_file.h"

#include <fmt/core.h>

#include "platform/files.h"

namespace zarvo::platform {

std::shared_ptr<const Image> LoadImageFile(std::string_view path) {
  try {
    return DecodeImage(ReadFile(path));
  } catch (const EImageError& error) {
    throw EImageError(fmt::format("Erro ao carregar a imagem \"{}\". {}", path, error.what()));
  }
}

}  // namespace zarvo::platform
