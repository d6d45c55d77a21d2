// The back-end of `cryOpenSSL`: certificates from PFX files, and no store.
#pragma once

#include "dfe/security/crypto_backend.h"

namespace zarvo::dfe {

class TDFeOpenSSL : public TDFeSSLCryptClass {
 public:
  std::string_view ClassName() const override { return "TDFeOpenSSL"; }
  std::string Versao() const override;
  std::string CalcHash(std::string_view bytes, TSSLDgst digest) const override;
  std::unique_ptr<Certificate> CarregarCertificadoDeDadosPFX(std::string_view pfx,
                                                             const std::string& password) const override;
  std::unique_ptr<Certificate> CarregarCertificadoPublico(std::string_view der) const override;

  /// OpenSSL's name for a digest.
  virtual const char* DigestName(TSSLDgst digest) const;

 protected:
  /// `pem` is what `pfx` holds. The certificate must not outlive this back-end.
  std::unique_ptr<Certificate> NewCertificate(ClientCertificate pem, std::string_view pfx,
                                              const std::string& password) const;
};

}  // namespace zarvo::dfe
