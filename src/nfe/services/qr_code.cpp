// The texts by which a printed note is checked without its XML: the NFC-e's QR code, and the contingency key.

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/decimal.h"
#include "base/sha1.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"
#include "dfe/validation/time_zone.h"
#include "nfe/ZUZeNFe.h"

namespace zarvo::nfe {
namespace {

/// What a QR code says of its note.
struct Sale {
  int cUF;
  TZUZeTipoAmbiente tpAmb;
  // Already stripped by KeyCharacters. IsOffline and Hash count positions in it, so a prefix would
  // shift them.
  std::string key;
  // A CNPJ, a CPF or a foreign identity; empty when the buyer is not identified.
  std::string recipient;
  bool recipient_is_foreign;
  DateTime dhEmi;
  Currency vNF;
  Currency vICMS;
  // The signature's DigestValue as text. Hex encodes its characters as they stand, without
  // decoding the Base64 first.
  std::string digest;

  // Read from the key itself, so it also works for a sale given as loose values, without a note.
  bool IsOffline() const { return ExtrairTipoEmissaoChaveAcesso(key) == 9; }
  /// São Paulo, Paraná and Mato Grosso do Sul want lower case.
  std::string Hex(std::string_view text) const { return OneOf(cUF, 35, 41, 50) ? LowerCase(ToHex(text)) : ToHex(text); }
  // The 5th and a total of 10.5 give "05|10.50".
  std::string DayAndTotal() const { return fmt::format("{:02}|{}", dhEmi.Day(), FormatDecimal(vNF, 2)); }
};

// The version's digit becomes the major number: 2 is looked up as 2.00.
LayoutVersion AsNumber(TdfeVersaoQrCode version) { return {StrToInt(VersaoQrCodeToStr(version)), 0}; }

class QrCode {
 public:
  QrCode(TZUZeNFe& component, Sale sale) : component_(component), sale_(std::move(sale)) {}

  std::string Version1() const {
    // Six digits here, such as 000001, where Version2 writes the bare number.
    const std::string token = Poem_Zeros(TokenNumber(), 6);
    // The hash is taken over exactly this text, so the order of the parameters, their format and
    // the lack of cDest for an unknown buyer all count.
    const std::string parameters =
        fmt::format("chNFe={}&nVersao=100&tpAmb={}{}&dhEmi={}&vNF={}&vICMS={}&digVal={}&cIdToken={}", sale_.key,
                    TpAmbToStr(sale_.tpAmb), sale_.recipient.empty() ? "" : "&cDest=" + sale_.recipient,
                    sale_.Hex(XmlDateTime(sale_.dhEmi, sale_.cUF)), FormatDecimal(sale_.vNF, 2),
                    FormatDecimal(sale_.vICMS, 2), sale_.Hex(sale_.digest), token);
    const std::string address = Address(veqr100);
    // The configured address may already hold a query, in which case the parameters continue it.
    // Neither the address nor cHashQRCode itself is hashed.
    return fmt::format("{}{}{}&cHashQRCode={}", address, Contains(address, "?") ? '&' : '?', parameters,
                       Hash(parameters, token));
  }

  /// `version` is the digit that the text claims.
  std::string Version2(TdfeVersaoQrCode version = veqr200) const {
    // Without leading zeros: the stored id 000001 is written as 1.
    const std::string token = std::to_string(TokenNumber());
    std::string text = Head(version);
    // With token 1 in production, an online sale reads key|2|1|1|hash. An offline one has day,
    // total and digest before the token: key|2|1|05|10.50|digest|1|hash.
    if (sale_.IsOffline()) text += fmt::format("|{}|{}", sale_.DayAndTotal(), sale_.Hex(sale_.digest));
    text += "|" + token;
    return WithAddress(version, text + "|" + Hash(text, token));
  }

  /// Needs no security code: the issuer's own signature vouches for an offline sale.
  std::string Version3() const {
    std::string text = Head(veqr300);
    if (sale_.IsOffline()) {
      // The bars stay when the buyer is unknown: the text then ends in "|05|10.50||", which keeps
      // every field at its place.
      text += fmt::format("|{}|{}|{}", sale_.DayAndTotal(), RecipientKind(), sale_.recipient);
      // The signature covers all the text gathered so far, so anything added to the text must come
      // before this step.
      text += "|" + component_.SSL.CalcHash(text, dgstSHA1, outBase64, /*Assina=*/true);
    }
    return WithAddress(veqr300, text);
  }

 private:
  // Back from the padded setting to a number; an id that was never set gives 0.
  int TokenNumber() const { return StrToIntDef(component_.Configuracoes.Geral.IdCSC(), 0); }

  std::string Head(TdfeVersaoQrCode version) const {
    return fmt::format("{}|{}|{}", sale_.key, VersaoQrCodeToStr(version), TpAmbToStr(sale_.tpAmb));
  }

  std::string_view RecipientKind() const {
    // Asked first, because a foreign identity may happen to have 11 or 14 characters and would
    // pass for a CPF or a CNPJ.
    if (sale_.recipient_is_foreign) return "3";
    if (sale_.recipient.size() == 14) return "1";
    return sale_.recipient.size() == 11 ? "2" : "";
  }

  // The secret code is joined to the end of the text for hashing only and does not appear in the
  // QR code. Mid counts from zero: in the key the year stands at 2, after the state's two digits,
  // and the CNPJ at 6, after year and month.
  std::string Hash(const std::string& text, std::string_view token) const {
    std::string code = component_.Configuracoes.Geral.CSC();
    // The test code of the homologation environment: the CNPJ's root, the year and the token.
    if (code.empty()) code = Mid(sale_.key, 6, 8) + "20" + Mid(sale_.key, 2, 2) + Mid(token, 2, 4);
    // Uses ToHex directly: the lower case that some states want for the other fields is not
    // applied to the hash.
    return ToHex(Sha1(ToWindows1252(text + code)));
  }

  std::string Address(TdfeVersaoQrCode version) const {
    return component_.LerURLDeParams("NFCe", CUFtoUF(sale_.cUF), sale_.tpAmb, "URL-QRCode", AsNumber(version));
  }

  std::string WithAddress(TdfeVersaoQrCode version, std::string_view text) const {
    const std::string address = Address(version);
    // Some configured addresses already end in the parameter's name, and a second "?p=" would
    // spoil them.
    return fmt::format("{}{}{}", address, Contains(address, "?p=") ? "" : "?p=", text);
  }

  // Held by reference, so a QrCode must not outlive the component; both uses below are local
  // variables.
  TZUZeNFe& component_;
  Sale sale_;
};

}  // namespace

// A layout below 4.00 gives veqr000 whatever is configured, and GetURLQRCode then falls back to
// Version1. From 4.00 on, the configured version counts but is at least veqr100. The comparisons
// rely on the order of the enumerators.
TdfeVersaoQrCode TZUZeNFe::AjustarVersaoQRCode(TdfeVersaoQrCode VersaoQRCode, TdfeVersaoDF VersaoDF) {
  return VersaoDF < ve400 ? veqr000 : std::max(VersaoQRCode, veqr100);
}

std::string TZUZeNFe::GetURLConsultaNFCe(int CUF, TZUZeTipoAmbiente TipoAmbiente, LayoutVersion Versao) {
  // The consultation address is looked up by the version of the QR code, not by that of the
  // layout, so changing the configured QR version can change this address too.
  const TdfeVersaoQrCode version = AjustarVersaoQRCode(Configuracoes.Geral.VersaoQRCode, DblToVersaoDF(Versao));
  return LerURLDeParams("NFCe", CUFtoUF(CUF), TipoAmbiente, "URL-ConsultaNFCe", AsNumber(version));
}

std::string TZUZeNFe::GetURLQRCode(const TNFe& NFe) {
  // A foreign identity takes precedence over CNPJ or CPF; one of blanks only counts as absent.
  const std::string foreign_id = Trim(NFe.Dest.idEstrangeiro);
  // The values are matched to Sale's fields by position, so reordering those fields means
  // reordering both lists.
  const QrCode code(*this, {NFe.Ide.cUF, NFe.Ide.tpAmb, KeyCharacters(NFe.infNFe.ID),
                            foreign_id.empty() ? CNPJCPFCharacters(NFe.Dest.CNPJCPF) : foreign_id, !foreign_id.empty(),
                            NFe.Ide.dEmi, NFe.Total.ICMSTot.vNF, NFe.Total.ICMSTot.vICMS, NFe.signature.DigestValue});
  switch (AjustarVersaoQRCode(Configuracoes.Geral.VersaoQRCode, DblToVersaoDF(NFe.infNFe.Versao))) {
    case veqr200: return code.Version2();
    case veqr300: return code.Version3();
    default: return code.Version1();
  }
}

std::string TZUZeNFe::GetURLQRCode(int CUF, TZUZeTipoAmbiente TipoAmbiente, std::string_view AChaveNFe,
                                   std::string_view Destinatario, DateTime DataHoraEmissao, Currency ValorTotalNF,
                                   Currency ValorTotalICMS, std::string_view DigestValue, LayoutVersion Versao) {
  const QrCode code(*this,
                    {CUF, TipoAmbiente, KeyCharacters(AChaveNFe), Trim(Destinatario), /*recipient_is_foreign=*/false,
                     DataHoraEmissao, ValorTotalNF, ValorTotalICMS, std::string(DigestValue)});
  const TdfeVersaoQrCode version = AjustarVersaoQRCode(Configuracoes.Geral.VersaoQRCode, DblToVersaoDF(Versao));
  return version >= veqr200 ? code.Version2(version) : code.Version1();
}

std::string TZUZeNFe::GerarChaveContingencia(const TNFe& NFe) {
  // A recipient abroad has neither a state code nor a CNPJ: the key then takes 99 and fourteen
  // zeros.
  const bool abroad = NFe.Dest.EnderDest.UF == "EX";
  // For an incoming note the state comes from the issuer's address. A municipality's code begins
  // with its state's, so 3550308 gives 35.
  const int municipality = NFe.Ide.tpNF == tnSaida ? NFe.Dest.EnderDest.cMun : NFe.Emit.EnderEmit.cMun;
  const TICMSTot& totals = NFe.Total.ICMSTot;
  // Thirty-five digits, then the check digit: state 2, emission type 1, recipient 14, total 14,
  // one flag each for ICMS and ST, and day 2. A total of 1234.56 becomes 00000000123456, a CPF is
  // filled up with zeros on the left, and a flag is 1 when the amount is above zero, else 2. An
  // emission type outside the four listed is written as 0.
  return WithContingencyDigit(
      fmt::format("{}{}{}{}{}{}{:02}", abroad ? "99" : Left(std::to_string(municipality), 2),
                  OneOf(NFe.Ide.tpEmis, teContingencia, teFSDA, teSVCAN, teSVCRS) ? TpEmisToStr(NFe.Ide.tpEmis) : "0",
                  PadLeft(abroad ? "" : CNPJCPFCharacters(NFe.Dest.CNPJCPF), 14, '0'),
                  PadLeft(OnlyNumber(FormatDecimal(totals.vNF, 2)), 14, '0'), totals.vICMS > 0 ? 1 : 2,
                  totals.vST > 0 ? 1 : 2, NFe.Ide.dEmi.Day()));
}

}  // namespace zarvo::nfe
