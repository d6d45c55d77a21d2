/*
 * Words the failures that the system back-ends share as exceptions in Portuguese, and names the
 * digests that those messages mention.
 */
#include "dfe/security/system_crypto.h"

#include <array>

#include <fmt/core.h>

namespace zarvo::dfe {

void RaisePfxFault(PfxFault fault) {
  switch (fault) {
    case PfxFault::kNotPfx: throw EZUZeDFeException("Os dados do certificado (DadosPFX) não são de um arquivo PFX");
    case PfxFault::kWrongPassword:
      throw EZUZeDFeException(
          fmt::format("A senha do certificado está errada: informe a senha certa {}", PasswordSources()));
    // Leaves the switch for the throw below it, so no value of `fault` can reach the end of a
    // function that must not return.
    case PfxFault::kNoKey: break;
  }
  throw EZUZeDFeException("O arquivo PFX não traz a chave privada do certificado");
}

void RaiseSerialNumberNotFound(std::string_view serial_number, std::string_view place) {
  throw EZUZeDFeException(
      fmt::format("Certificado Série: \"{}\", não encontrado! Foi procurado {}", serial_number, place));
}

void RaiseUnsupportedDigest(TSSLDgst digest) {
  throw EZUZeDFeException(fmt::format("Digest {} não suportado em {}", DigestEnumName(digest), kSystemCryptoName));
}

std::string_view DigestEnumName(TSSLDgst digest) {
  // In the order of TSSLDgst, whose ordinal is the index: dgstSHA256 is 6 and picks the seventh
  // name.
  static constexpr std::array kNames{"dgstMD2", "dgstMD4",  "dgstMD5",    "dgstRMD160",
                                     "dgstSHA", "dgstSHA1", "dgstSHA256", "dgstSHA512"};
  return kNames.at(static_cast<std::size_t>(digest));
}

}  // namespace zarvo::dfe
