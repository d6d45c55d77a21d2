// The numbers of an RSA key pair as CryptoAPI exports and imports them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::dfe::cryptoapi {

/// The PRIVATEKEYBLOB of an RSA key in PEM, every number at the whole length of its field. None for a key of another
/// kind, or of a length that the blob cannot hold.
std::optional<std::string> PrivateKeyBlobOf(std::string_view key_pem);

/// A PRIVATEKEYBLOB whose private exponent or CRT numbers are wrong, with them worked out afresh from the primes.
/// None when the key is whole, or when even its primes are lost.
std::optional<std::string> MendedPrivateKeyBlob(std::string_view blob);

}  // namespace zarvo::dfe::cryptoapi
