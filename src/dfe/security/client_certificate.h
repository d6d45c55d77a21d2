// What an HTTP back-end needs to present the taxpayer's certificate to a server.
#pragma once

#include <memory>
#include <string>

namespace zarvo::dfe {

/// A back-end says which form it takes, since making the other may be impossible (a card's key cannot be exported).
enum class CertificateForm { kPem, kNative };

/// Owns or shares all that it holds, so a request may outlive the loaded certificate. Only the members of the form
/// that was asked for are filled; with none filled, no certificate is presented.
struct ClientCertificate {
  /// kPem: the certificate followed by its issuers, and the unencrypted private key. Never written to a file.
  std::string chain_pem;
  std::string key_pem;
  /// kNative, on Windows only: points to the CERT_CONTEXT, and keeps its store and key container alive.
  std::shared_ptr<const void> native_context;
  /// Told with a handshake that fails: `Certificate::KeyCaveat`.
  std::string caveat;
};

}  // namespace zarvo::dfe
