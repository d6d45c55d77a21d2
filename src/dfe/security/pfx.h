// Opens PFX (PKCS #12) files, those in the old RC2 and 3DES encryptions too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dfe/security/client_certificate.h"

namespace zarvo::dfe {

enum class PfxFault { kNotPfx, kWrongPassword, kNoKey };

struct OpenedPfx {
  ClientCertificate pem;
  std::optional<PfxFault> fault;
  std::string error;  ///< OpenSSL's words for the fault.
};

OpenedPfx OpenPfx(std::string_view pfx, const std::string& password);

/// The content of a file that must open: a fault raises.
ClientCertificate PfxToPem(std::string_view pfx, const std::string& password);

}  // namespace zarvo::dfe
