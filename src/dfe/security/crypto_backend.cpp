#include "dfe/security/crypto_backend.h"

#include <fmt/core.h>

#include "dfe/security/openssl_backend.h"
#include "dfe/security/system_crypto.h"

namespace zarvo::dfe {

std::string TDFeSSLCryptClass::CalcHash(std::string_view, TSSLDgst) const { RaiseUnsupported("CalcHash"); }

std::unique_ptr<Certificate> TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX(std::string_view,
                                                                              const std::string&) const {
  throw EZUZeDFeException(fmt::format("\"CarregarCertificadoDeDadosPFX\" não implementado em: {}", ClassName()));
}

std::unique_ptr<Certificate> TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie(std::string_view,
                                                                                 const StoreAccess&) const {
  RaiseUnsupported("CarregarCertificadoDeNumeroSerie");
}

std::unique_ptr<Certificate> TDFeSSLCryptClass::CarregarCertificadoPublico(std::string_view) const {
  RaiseUnsupported("CarregarCertificadoPublico");
}

std::string TDFeSSLCryptClass::SelecionarCertificado(const StoreAccess&) const {
  RaiseUnsupported("SelecionarCertificado");
}

TListaCertificados TDFeSSLCryptClass::LerCertificadosStore(const StoreAccess&) const {
  RaiseUnsupported("LerCertificadosStore");
}

void TDFeSSLCryptClass::RaiseUnsupported(std::string_view operation) const {
  throw EZUZeDFeException(fmt::format("\"{}\" não suportado em: {}", operation, ClassName()));
}

std::unique_ptr<TDFeSSLCryptClass> NewCryptoBackend(TSSLCryptLib library) {
  if (library == cryOpenSSL) return std::make_unique<TDFeOpenSSL>();
  // CAPICOM is gone from Windows; it only ever wrapped the system's stores.
  if (library == cryWinCrypt || library == cryCapicom) return NewSystemCrypto();
  return std::make_unique<TDFeSSLCryptClass>();
}

}  // namespace zarvo::dfe
