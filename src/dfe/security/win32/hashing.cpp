/*
 * Computes digests, and makes and checks RSA signatures, through CryptoAPI. Each operation looks
 * its digest up in one table, feeds the bytes to a hash object of a provider, and then reads,
 * signs or verifies that hash. Digest and VerifySignature open a provider of their own, while
 * SignWithProvider uses the caller's, which holds the key. Signatures go in and out with the
 * highest byte first, the reverse of CryptoAPI's order.
 */
#include "dfe/security/win32/hashing.h"

#include <array>

#include <fmt/core.h>

#include "dfe/security/system_crypto.h"

namespace zarvo::dfe::cryptoapi {
namespace {

struct Algorithm {
  TSSLDgst digest;
  ALG_ID id;
  const wchar_t* cng_name;
};

// dgstRMD160 has no row and is therefore refused. dgstSHA and dgstSHA1 are the same algorithm.
constexpr auto kAlgorithms = std::to_array<Algorithm>({
    {dgstMD2, CALG_MD2, BCRYPT_MD2_ALGORITHM},
    {dgstMD4, CALG_MD4, BCRYPT_MD4_ALGORITHM},
    {dgstMD5, CALG_MD5, BCRYPT_MD5_ALGORITHM},
    {dgstSHA, CALG_SHA1, BCRYPT_SHA1_ALGORITHM},
    {dgstSHA1, CALG_SHA1, BCRYPT_SHA1_ALGORITHM},
    {dgstSHA256, CALG_SHA_256, BCRYPT_SHA256_ALGORITHM},
    {dgstSHA512, CALG_SHA_512, BCRYPT_SHA512_ALGORITHM},
});

const Algorithm& AlgorithmOf(TSSLDgst digest) {
  for (const Algorithm& algorithm : kAlgorithms) {
    if (algorithm.digest == digest) return algorithm;
  }
  RaiseUnsupportedDigest(digest);
}

// The hash belongs to `provider` and must be destroyed before it is released; callers that own
// both declare the provider first.
Hash HashBytes(HCRYPTPROV provider, std::string_view bytes, TSSLDgst digest) {
  Hash hash;
  if (!CryptCreateHash(provider, AlgorithmOf(digest).id, 0, 0, hash.Receive())) {
    const DWORD code = GetLastError();
    // NTE_BAD_ALGID means that this provider lacks the algorithm, which can happen with the
    // caller's own provider, so it gets a text that names the digest.
    if (static_cast<HRESULT>(code) != NTE_BAD_ALGID) RaiseHashError("CryptCreateHash", code);
    RaiseHashError(fmt::format("O Provedor de Criptografia não suporta o algoritmo: {}", DigestEnumName(digest)), code);
  }
  if (!CryptHashData(hash.Get(), Bytes(bytes), bytes.size(), 0)) RaiseHashError("CryptHashData");
  return hash;
}

}  // namespace

// The dollar sign marks the hexadecimal code, as in "CryptHashData , erro: $80090005".
void RaiseHashError(std::string_view text, DWORD code) { RaiseWithCode(fmt::format("{} , erro: $", text), code); }

Provider NewWorkingProvider() {
  Provider provider;
  // CRYPT_VERIFYCONTEXT asks for no stored key, and PROV_RSA_AES is the provider type that offers
  // SHA-256 and SHA-512.
  if (!CryptAcquireContextW(provider.Receive(), nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT)) {
    const DWORD code = GetLastError();
    RaiseHashError("CryptAcquireContext: " + MsgErroGetCryptProvider(code), code);
  }
  return provider;
}

std::string Digest(std::string_view bytes, TSSLDgst digest) {
  const Provider provider = NewWorkingProvider();
  const Hash hash = HashBytes(provider.Get(), bytes, digest);
  const std::optional<std::string> value =
      ReadSized([&](BYTE* buffer, DWORD* size) { return CryptGetHashParam(hash.Get(), HP_HASHVAL, buffer, size, 0); });
  if (!value) RaiseHashError("CryptGetHashParam");
  return *value;
}

std::string SignWithProvider(HCRYPTPROV provider, DWORD key_spec, std::string_view bytes, TSSLDgst digest) {
  const Hash hash = HashBytes(provider, bytes, digest);
  const std::optional<std::string> little_endian = ReadSized(
      [&](BYTE* buffer, DWORD* size) { return CryptSignHashW(hash.Get(), key_spec, nullptr, 0, buffer, size); });
  if (!little_endian) RaiseHashError("CryptSignHash");
  // Reversed into the usual big-endian order; VerifySignature turns it back.
  return {little_endian->rbegin(), little_endian->rend()};
}

bool VerifySignature(const CERT_CONTEXT& certificate, std::string_view bytes, TSSLDgst digest,
                     std::string_view signature) {
  const Provider provider = NewWorkingProvider();
  const Hash hash = HashBytes(provider.Get(), bytes, digest);
  Key key;
  if (!CryptImportPublicKeyInfo(provider.Get(), X509_ASN_ENCODING, &certificate.pCertInfo->SubjectPublicKeyInfo,
                                key.Receive())) {
    RaiseHashError("CryptImportPublicKeyInfo");
  }
  const std::string little_endian(signature.rbegin(), signature.rend());
  // A failure of this call also gives false, whereas the failures of the steps before it raise.
  return CryptVerifySignatureW(hash.Get(), Bytes(little_endian), little_endian.size(), key.Get(), nullptr, 0);
}

const wchar_t* CngDigestName(TSSLDgst digest) { return AlgorithmOf(digest).cng_name; }

}  // namespace zarvo::dfe::cryptoapi
