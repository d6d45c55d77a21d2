// The back-end of `cryWinCrypt`: CryptoAPI and CNG on Windows, a folder of PFX files elsewhere. Both fail in the same
// words.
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

[[noreturn]] void RaisePfxFault(PfxFault fault);
[[noreturn]] void RaiseSerialNumberNotFound(std::string_view serial_number);
[[noreturn]] void RaiseUnsupportedDigest(TSSLDgst digest);

/// "dgstSHA1"
std::string_view DigestEnumName(TSSLDgst digest);

}  // namespace zarvo::dfe
