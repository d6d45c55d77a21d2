// What the security facade asks of a cryptographic library. Digests and signatures are raw bytes; signatures are RSA
// PKCS #1 v1.5, big-endian, as long as the key's modulus.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dfe/exception.h"
#include "dfe/security/certificate_data.h"
#include "dfe/security/client_certificate.h"
#include "dfe/security/ssl_settings.h"

namespace zarvo::dfe {

/// A loaded certificate, with its private key unless it is a public one. Destroying it unloads it.
class Certificate {
 public:
  virtual ~Certificate() = default;

  virtual const TDadosCertificado& Dados() const = 0;
  virtual std::string Sign(std::string_view bytes, TSSLDgst digest) = 0;
  virtual bool Verify(std::string_view bytes, TSSLDgst digest, std::string_view signature) const = 0;
  /// The certificate and its key as a PFX file.
  virtual const std::string& Pfx() = 0;
  virtual ClientCertificate Present(CertificateForm form) = 0;
  /// What the host should be told when a signature or a handshake with the key fails for a reason that the key's
  /// installation can explain, and how to mend it; empty when there is nothing to tell.
  virtual std::string KeyCaveat() const { return {}; }
};

/// A store of the system's, and the password or PIN that opens the keys in it.
struct StoreAccess {
  TSSLStoreLocation location = slCurrentUser;
  std::string name;
  std::string password;
};

/// A card did not take the password as its PIN. Presenting it again could block the card.
class ECardPinRefused : public EZUZeDFeException {
 public:
  using EZUZeDFeException::EZUZeDFeException;
};

/// By itself, the back-end of `cryNone`: every operation fails as not supported.
class TDFeSSLCryptClass {
 public:
  virtual ~TDFeSSLCryptClass() = default;

  virtual std::string_view ClassName() const { return "TDFeSSLCryptClass"; }
  virtual std::string Versao() const { return {}; }
  virtual std::string CalcHash(std::string_view bytes, TSSLDgst digest) const;

  virtual std::unique_ptr<Certificate> CarregarCertificadoDeDadosPFX(std::string_view pfx,
                                                                     const std::string& password) const;
  virtual std::unique_ptr<Certificate> CarregarCertificadoDeNumeroSerie(std::string_view serial_number,
                                                                        const StoreAccess& store) const;
  /// Null when the bytes are not a certificate.
  virtual std::unique_ptr<Certificate> CarregarCertificadoPublico(std::string_view der) const;

  /// The serial number that the user chooses; empty when none.
  virtual std::string SelecionarCertificado(const StoreAccess& store) const;
  virtual TListaCertificados LerCertificadosStore(const StoreAccess& store) const;

  [[noreturn]] void RaiseUnsupported(std::string_view operation) const;
};

std::unique_ptr<TDFeSSLCryptClass> NewCryptoBackend(TSSLCryptLib library);

}  // namespace zarvo::dfe
