// The back-end of `cryWinCrypt`: CryptoAPI and CNG on Windows, a folder of PFX files elsewhere. Both fail in the same
// words, but for where each looks for a certificate and its password.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dfe/security/crypto_backend.h"
#include "dfe/security/pfx.h"

namespace zarvo::dfe {

inline constexpr std::string_view kSystemCryptoName = "TDFeWinCrypt";

std::unique_ptr<TDFeSSLCryptClass> NewSystemCrypto();

/// A PFX file as the system's own certificate context; null on a system that has no such thing.
std::shared_ptr<const void> ImportNativeContext(std::string_view pfx, const std::string& password);

/// Where this system takes a certificate's password from, for the message that says it is wrong.
std::string_view PasswordSources();

[[noreturn]] void RaisePfxFault(PfxFault fault);
/// `place` is where the certificate was looked for, and so where to put it.
[[noreturn]] void RaiseSerialNumberNotFound(std::string_view serial_number, std::string_view place);
[[noreturn]] void RaiseUnsupportedDigest(TSSLDgst digest);

/// "dgstSHA1"
std::string_view DigestEnumName(TSSLDgst digest);

}  // namespace zarvo::dfe
