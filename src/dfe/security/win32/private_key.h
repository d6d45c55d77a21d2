// A certificate's private key, in a CryptoAPI provider or in CNG, in a file or on a card.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dfe/security/ssl_settings.h"
#include "dfe/security/win32/crypto_api.h"

namespace zarvo::dfe::cryptoapi {

class PrivateKey {
 public:
  /// Raises when the certificate has no key that can be reached. The certificate outlives this.
  explicit PrivateKey(const CERT_CONTEXT& certificate);
  PrivateKey(const PrivateKey&) = delete;
  PrivateKey& operator=(const PrivateKey&) = delete;
  ~PrivateKey();

  /// Wine's PFX import stops at the first number that is shorter than its field, a CRT number or the private
  /// exponent, and leaves it and every number after it as whatever the importing process's memory held: zeros in a
  /// fresh process, anything in one that has worked. The key then signs wrongly, or Wine's TLS layer, which works the
  /// CRT numbers out from the exponent, cannot sign with it at all. They all follow from the primes, so they are
  /// written back into the key's container; a whole key stays as it is. False for a key that may not be exported,
  /// whose numbers cannot be read to be checked.
  static bool RestoreLostNumbers(const CERT_CONTEXT& certificate);

  bool IsHardware() const;
  /// Spares the user the card's own dialog; the empty PIN makes the card forget it. Raises ECardPinRefused.
  void SetPin(const std::string& pin) const;
  std::string Sign(std::string_view bytes, TSSLDgst digest);

 private:
  bool IsCng() const { return key_spec_ == CERT_NCRYPT_KEY_SPEC; }
  std::string SignWithCng(std::string_view bytes, TSSLDgst digest) const;
  HCRYPTPROV SigningProvider();

  const CERT_CONTEXT& certificate_;
  HCRYPTPROV_OR_NCRYPT_KEY_HANDLE handle_ = 0;
  DWORD key_spec_ = 0;
  BOOL owned_ = FALSE;
  /// Tried once: the key's container in a provider that knows the newer digests. Zero when the key's own provider
  /// is the one to sign with.
  std::optional<Provider> working_;
};

}  // namespace zarvo::dfe::cryptoapi
