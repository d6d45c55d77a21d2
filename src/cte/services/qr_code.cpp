// The texts by which a printed CT-e is checked without its XML: the QR code, and the contingency key.

#include <optional>
#include <string>

#include <fmt/core.h>

#include "base/decimal.h"
#include "cte/ZUZeCTe.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"

namespace zarvo::cte {
namespace {

/// The service taker's share of the contingency key; both are empty when the CT-e does not say who that is.
struct Taker {
  std::string state;
  std::string number;
};

// An address abroad has no state code or Brazilian number: UF "EX" gives "99" and fourteen zeros.
// Otherwise the state is the first two digits of the municipality code.
Taker Describe(const TParty& party, const TPostalAddress& address) {
  const bool abroad = address.UF == "EX";
  return {abroad ? "99" : Left(std::to_string(address.cMun), 2),
          PadLeft(abroad ? "" : CNPJCPFCharacters(party.CNPJCPF), 14, '0')};
}

// The order matters: model 67 has its own taker, then a filled toma4 wins over the role in toma03,
// which is looked at only when toma4 has no CNPJ or CPF.
Taker TakerOf(const TCTe& cte) {
  if (cte.ide.modelo == 67) return Describe(cte.toma, cte.toma.enderToma);
  if (!cte.ide.toma4.CNPJCPF.empty()) return Describe(cte.ide.toma4, cte.ide.toma4.enderToma);
  switch (cte.ide.toma03.Toma) {
    case tmRemetente: return Describe(cte.rem, cte.rem.enderReme);
    case tmExpedidor: return Describe(cte.exped, cte.exped.enderExped);
    case tmRecebedor: return Describe(cte.receb, cte.receb.enderReceb);
    case tmDestinatario: return Describe(cte.dest, cte.dest.enderDest);
    default: return {};
  }
}

int EmissionDigit(TZUZeTipoEmissao form) {
  if (OneOf(form, teContingencia, teDPEC)) return 2;
  return form == teFSDA ? 5 : 0;
}

int TaxDigit(Currency amount) { return amount != 0 ? 1 : 2; }

}  // namespace

std::string TZUZeCTe::GetURLConsulta(int CUF, TZUZeTipoAmbiente TipoAmbiente) {
  return LerURLDeParams("CTe", CUFtoUF(CUF), TipoAmbiente, "URL-ConsultaCTe", {});
}

std::string TZUZeCTe::GetURLQRCode(int CUF, TZUZeTipoAmbiente TipoAmbiente, TZUZeTipoEmissao TipoEmissao,
                                   std::string_view AChaveCTe) {
  const std::string address = LerURLDeParams("CTe", CUFtoUF(CUF), TipoAmbiente, "URL-QRCode", {});
  const std::string key = KeyCharacters(AChaveCTe);
  std::string text =
      fmt::format("{}{}chCTe={}&tpAmb={}", address, Contains(address, "?") ? "" : "?", key, TpAmbToStr(TipoAmbiente));
  // Only these two forms of emission need the certificate. What is signed is the key alone, not
  // the address around it.
  if (OneOf(TipoEmissao, teDPEC, teFSDA)) {
    SSL.CarregarCertificadoSeNecessario();
    text += "&sign=" + SSL.CalcHash(key, dgstSHA1, outBase64, /*Assina=*/true);
  }
  return text;
}

std::string TZUZeCTe::GetURLQRCode(const TCTe& CTe) {
  return GetURLQRCode(CTe.ide.cUF, CTe.ide.tpAmb, CTe.ide.tpEmis, CTe.infCTe.Id);
}

// The parts are 2+1+14+14+1+1+2 = 35 characters, and the check digit makes 36. The total goes in
// without a decimal separator: 1234.56 becomes 00000000123456. The two tax digits are 1 for a tax
// that is not zero and 2 for zero.
std::string TZUZeCTe::GerarChaveContingencia(const TCTe& CTe) {
  const Taker taker = TakerOf(CTe);
  const TICMS& ICMS = CTe.imp.ICMS;
  const std::string key =
      fmt::format("{}{}{}{}{}{}{:02}", taker.state, EmissionDigit(CTe.ide.tpEmis), taker.number,
                  PadLeft(OnlyNumber(FormatDecimal(CTe.vPrest.vTPrest, 2)), 14, '0'), TaxDigit(ICMS.ICMS00.vICMS),
                  TaxDigit(ICMS.ICMSOutraUF.vICMSOutraUF), CTe.ide.dhEmi.Day());
  int digit = 0;
  GerarDigito_Contingencia(digit, key);
  return key + std::to_string(digit);
}

// Weighs the first 35 characters at most. True needs both a digit and exactly that length; when no
// digit can be found, Digito is set to 0.
bool TZUZeCTe::GerarDigito_Contingencia(int& Digito, std::string_view chave) {
  constexpr std::size_t kWeighed = 35;
  const std::string characters = KeyCharacters(chave);
  const std::optional<int> digit = ContingencyDigit(Left(characters, kWeighed));
  Digito = digit.value_or(0);
  return digit && characters.size() == kWeighed;
}

}  // namespace zarvo::cte
