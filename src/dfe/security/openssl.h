// Owners for OpenSSL's objects, and its error text. For this folder's sources only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

namespace zarvo::dfe::openssl {

template <auto Free>
struct Freed {
  void operator()(auto* object) const { Free(object); }
};

template <typename Object, auto Free>
using Owned = std::unique_ptr<Object, Freed<Free>>;

using Bio = Owned<BIO, BIO_free_all>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using X509Certificate = Owned<X509, X509_free>;

inline const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
inline unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
inline std::string_view View(const ASN1_STRING* text) {
  return {reinterpret_cast<const char*>(text->data), static_cast<std::size_t>(text->length)};
}

/// Reads `bytes`, which must outlive it.
Bio NewReader(std::string_view bytes);
Bio NewWriter();
std::string Written(const Bio& writer);

/// "Error: 123 - its text", for this thread's oldest unreported failure. Forgets them all.
std::string GetLastOpenSSLError();

/// While it lives, this thread may use the algorithms that OpenSSL has retired (RC2, MD4). They go into a library
/// context of their own, so that the host's OpenSSL stays as it is; no object made meanwhile may outlive this one.
class RetiredAlgorithms {
 public:
  RetiredAlgorithms();
  ~RetiredAlgorithms();

 private:
  Owned<OSSL_LIB_CTX, OSSL_LIB_CTX_free> context_;
  Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> current_;
  Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> retired_;
  OSSL_LIB_CTX* previous_;
};

}  // namespace zarvo::dfe::openssl
