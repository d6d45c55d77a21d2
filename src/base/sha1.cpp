#include "base/sha1.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "base/exception.h"

namespace zarvo::inline base {

std::string Sha1(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha1(), nullptr) != 1) {
    throw EZUZeException("Erro ao calcular o SHA-1");
  }
  return {digest.begin(), digest.end()};
}

}  // namespace zarvo::inline base
