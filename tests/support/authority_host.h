// What the `Authority` fixture needs of the operating system. Each is called once, and lasts until the program ends.
#pragma once

#include <string>

#include "support/authority.h"

namespace zarvo::test {

/// Starts the stand-in and puts its settings into our environment. Throws where it cannot be started.
void StartAuthority();

/// Makes the system trust the root and find the certificate by its serial number.
void InstallCertificates(const std::string& ca_file, const Authority::Certificate& taxpayer);
/// Makes the system find a further taxpayer's certificate by its serial number, beside the first one's.
void InstallTaxpayer(const Authority::Certificate& taxpayer);

}  // namespace zarvo::test
