// Digests, and signatures of them, by a CryptoAPI provider.
#pragma once

#include <string>
#include <string_view>

#include "dfe/security/ssl_settings.h"
#include "dfe/security/win32/crypto_api.h"

namespace zarvo::dfe::cryptoapi {

/// Raises `text` with the system's last error, as every failure of hashing and signing does.
[[noreturn]] void RaiseHashError(std::string_view text, DWORD code = GetLastError());

/// A provider without a key container that knows every digest.
Provider NewWorkingProvider();

std::string Digest(std::string_view bytes, TSSLDgst digest);
std::string SignWithProvider(HCRYPTPROV provider, DWORD key_spec, std::string_view bytes, TSSLDgst digest);
bool VerifySignature(const CERT_CONTEXT& certificate, std::string_view bytes, TSSLDgst digest,
                     std::string_view signature);

/// The name by which CNG knows a digest.
const wchar_t* CngDigestName(TSSLDgst digest);

}  // namespace zarvo::dfe::cryptoapi
