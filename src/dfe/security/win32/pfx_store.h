// Between PFX files and certificate contexts.
#pragma once

#include <string>
#include <string_view>

#include "dfe/security/win32/crypto_api.h"

namespace zarvo::dfe::cryptoapi {

/// The file's certificate that has the key, with its issuers in the same store. The key goes on the disk, into a
/// container of its own, which is deleted with the last copy of the result, or, when the process ends first, by the
/// next call in any process.
Context PFXDataToCertContextWinApi(std::string_view pfx, const std::string& password);

/// The certificate with its issuers and its key. Raises EZUZeDFeExceptionNoPrivateKey for a key that must stay put.
std::string ExportCertContextToPFXData(const CERT_CONTEXT& certificate, const std::string& password);

}  // namespace zarvo::dfe::cryptoapi
