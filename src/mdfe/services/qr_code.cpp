// The addresses by which a printed manifest is checked without its XML.

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "mdfe/ZUZeMDFe.h"

namespace zarvo::mdfe {

// The state and the environment of the manifest itself choose the address, not the ones in the
// configuration.
std::string TZUZeMDFe::GetURLQRCode(const TMDFe& MDFe) {
  const TIde& ide = MDFe.Ide;
  const std::string address = LerURLDeParams(GetNomeModeloDFe(), CUFtoUF(ide.cUF), ide.tpAmb, "URL-QRCode", {});
  const std::string key = KeyCharacters(MDFe.infMDFe.Id);

  // An address that already holds a "?" gets no separator, so its configured text must end ready
  // for the next parameter.
  std::string text =
      fmt::format("{}{}chMDFe={}&tpAmb={}", address, Contains(address, "?") ? "" : "?", key, TpAmbToStr(ide.tpAmb));
  // Only a manifest issued in contingency carries its key's signed hash.
  if (ide.tpEmis == teContingencia) text += "&sign=" + SSL.CalcHash(key, dgstSHA1, outBase64, /*Assina=*/true);
  return text;
}

std::string TZUZeMDFe::GetURLConsulta(int CUF, TZUZeTipoAmbiente TipoAmbiente) {
  return LerURLDeParams(GetNomeModeloDFe(), CUFtoUF(CUF), TipoAmbiente, "URL-ConsultaMDFe", {});
}

}  // namespace zarvo::mdfe
