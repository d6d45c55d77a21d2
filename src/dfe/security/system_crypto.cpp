#include "dfe/security/system_crypto.h"

#include <array>

#include <fmt/core.h>

namespace zarvo::dfe {

void RaisePfxFault(PfxFault fault) {
  const std::string_view reason = fault == PfxFault::kNotPfx ? "DadosPFX informado não são válidos"
                                  : fault == PfxFault::kWrongPassword
                                      ? "Senha informada está errada"
                                      : "Falha ao localizar o Certificado com a Chave Privada.";
  throw EZUZeDFeException(fmt::format("PFXDataToCertContextWinApi: {}", reason));
}

void RaiseSerialNumberNotFound(std::string_view serial_number) {
  throw EZUZeDFeException(fmt::format("Certificado Série: \"{}\", não encontrado!", serial_number));
}

void RaiseUnsupportedDigest(TSSLDgst digest) {
  throw EZUZeDFeException(fmt::format("Digest {} não suportado em {}", DigestEnumName(digest), kSystemCryptoName));
}

std::string_view DigestEnumName(TSSLDgst digest) {
  static constexpr std::array kNames{"dgstMD2", "dgstMD4",  "dgstMD5",    "dgstRMD160",
                                     "dgstSHA", "dgstSHA1", "dgstSHA256", "dgstSHA512"};
  return kNames.at(static_cast<std::size_t>(digest));
}

}  // namespace zarvo::dfe
