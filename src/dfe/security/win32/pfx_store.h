// Between PFX files and certificate contexts.
#pragma once

#include <string>
#include <string_view>

#include "dfe/security/win32/crypto_api.h"

namespace zarvo::dfe::cryptoapi {

/// The file's first certificate that has a key. Windows puts the keys on the disk; they are deleted with the last
/// copy of the result.
Context PFXDataToCertContextWinApi(std::string_view pfx, const std::string& password);

/// The certificate with its issuers and its key. Raises EZUZeDFeExceptionNoPrivateKey for a key that must stay put.
std::string ExportCertContextToPFXData(const CERT_CONTEXT& certificate, const std::string& password);

}  // namespace zarvo::dfe::cryptoapi
