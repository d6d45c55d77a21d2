// Where Wine keeps the user's private keys: in the registry, one key of it a container, each key pair sealed with
// CryptProtectData, as Wine's TLS layer reads them too.
#pragma once

#include <string>
#include <vector>

#include <windows.h>
// Needs windows.h before it.
#include <wincrypt.h>

namespace zarvo::test {

/// The containers that hold the certificate's private key, by name; "" is the one that no program can open, into
/// which Wine puts a key imported into a provider without a container.
std::vector<std::string> ContainersWithKeyOf(const CERT_CONTEXT& certificate);

}  // namespace zarvo::test
