/*
 * Finds the user's Wine key containers that hold a certificate's private key, by comparing RSA
 * moduli. The certificate's public key is decoded into the same blob layout that an unsealed key
 * pair has, so one function reads the modulus of either. The registry root is tried first and then
 * each of its subkeys; a value that cannot be read, unsealed or parsed counts as no match.
 */
#include "dfe/security/win32/kept_keys.h"

#include <array>
#include <cstring>
#include <string_view>

namespace zarvo::test {
namespace {

constexpr std::size_t kModulusAt = sizeof(BLOBHEADER) + sizeof(RSAPUBKEY);

/// The modulus of a PUBLICKEYBLOB or a PRIVATEKEYBLOB, little-endian; empty when the blob is neither.
std::string ModulusOf(std::string_view blob) {
  if (blob.size() < kModulusAt) return {};
  RSAPUBKEY key{};
  std::memcpy(&key, blob.data() + sizeof(BLOBHEADER), sizeof key);
  // bitlen counts bits: a 2048-bit key needs 256 bytes after the 20 of the two headers, so a blob
  // of fewer than 276 bytes gives an empty modulus.
  return blob.size() < kModulusAt + key.bitlen / 8 ? std::string()
                                                   : std::string(blob.substr(kModulusAt, key.bitlen / 8));
}

std::string ModulusOf(const CERT_CONTEXT& certificate) {
  const CRYPT_BIT_BLOB& key = certificate.pCertInfo->SubjectPublicKeyInfo.PublicKey;
  std::array<char, 2048> blob{};
  DWORD size = blob.size();
  if (!CryptDecodeObject(X509_ASN_ENCODING, RSA_CSP_PUBLICKEYBLOB, key.pbData, key.cbData, 0, blob.data(), &size)) {
    return {};
  }
  return ModulusOf(std::string_view(blob.data(), size));
}

/// Whether the sealed key pair `value` of the registry key `container` is the one of `modulus`.
bool Holds(HKEY container, const wchar_t* value, const std::string& modulus) {
  DWORD size = 0;
  if (RegQueryValueExW(container, value, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) return false;
  std::string sealed(size, '\0');
  if (RegQueryValueExW(container, value, nullptr, nullptr, reinterpret_cast<BYTE*>(sealed.data()), &size) !=
      ERROR_SUCCESS) {
    return false;
  }
  DATA_BLOB in{size, reinterpret_cast<BYTE*>(sealed.data())};
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out)) return false;
  const bool same = ModulusOf(std::string_view(reinterpret_cast<const char*>(out.pbData), out.cbData)) == modulus;
  // The unsealed bytes are a private key in the clear, so they are wiped before their memory is
  // given back.
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return same;
}

bool HoldsEither(HKEY container, const std::string& modulus) {
  return Holds(container, L"KeyExchangeKeyPair", modulus) || Holds(container, L"SignatureKeyPair", modulus);
}

}  // namespace

std::vector<std::string> ContainersWithKeyOf(const CERT_CONTEXT& certificate) {
  const std::string modulus = ModulusOf(certificate);
  std::vector<std::string> found;
  HKEY keys = nullptr;
  // An empty modulus has to stop here: a blob that does not parse gives an empty one too, and
  // Holds would take the two for equal.
  if (modulus.empty() ||
      RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Crypto\\RSA", 0, KEY_READ, &keys) != ERROR_SUCCESS) {
    return found;
  }
  if (HoldsEither(keys, modulus)) found.emplace_back();
  std::array<char, MAX_PATH> name{};
  for (DWORD index = 0;; ++index) {
    // The call overwrites size with the length of the name it found, so the full capacity is set
    // again for each key.
    DWORD size = name.size();
    if (RegEnumKeyExA(keys, index, name.data(), &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    HKEY container = nullptr;
    if (RegOpenKeyExA(keys, name.data(), 0, KEY_READ, &container) != ERROR_SUCCESS) continue;
    if (HoldsEither(container, modulus)) found.emplace_back(name.data(), size);
    RegCloseKey(container);
  }
  RegCloseKey(keys);
  return found;
}

}  // namespace zarvo::test
