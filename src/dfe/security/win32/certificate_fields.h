// Reads a certificate context.
#pragma once

#include <string>

#include "dfe/security/certificate_data.h"
#include "dfe/security/win32/crypto_api.h"

namespace zarvo::dfe::cryptoapi {

std::string GetSerialNumber(const CERT_CONTEXT& certificate);

/// All but `Tipo`, which only the key can tell.
TDadosCertificado GetCertContextInfo(const CERT_CONTEXT& certificate);

}  // namespace zarvo::dfe::cryptoapi
