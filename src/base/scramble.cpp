#include "base/scramble.h"

namespace zarvo::inline base {

std::string StrCrypt(std::string_view bytes, std::string_view key) {
  std::string result(bytes);
  for (std::size_t i = 0; !key.empty() && i < result.size(); ++i) {
    const char mixed = static_cast<char>(result[i] ^ key[i % key.size()]);
    if (mixed != '\0') result[i] = mixed;
  }
  return result;
}

}  // namespace zarvo::inline base
