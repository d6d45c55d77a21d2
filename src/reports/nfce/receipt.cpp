/*
 * Supplies the texts and small bands from which both receipts are built. A Receipt only refers to
 * a printer and a note, and works out each text anew on every call, so a change of settings shows
 * at once. The verdict on the note comes from `procNFe`: Denied and Rejected classify it, and the
 * captions, the notice and the key line follow from them. Optional data is left out together with
 * its separator or caption.
 */
#include "reports/nfce/receipt.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/family.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/formatting.h"
#include "nfe/ZUZeNFe.h"

namespace zarvo::reports::nfce {
namespace {

// The smallest size, in points, to which AddressLine lets a web address shrink.
constexpr int kLeastAddressPoints = 5;

}  // namespace

bool Receipt::Denied() const { return dfe::kDenied.Has(note.procNFe.cStat); }

// A note with `cStat` zero has no answer yet and is not rejected; a positive code with a protocol
// number is not either.
bool Receipt::Rejected() const { return note.procNFe.cStat > 0 && IsBlank(note.procNFe.nProt); }

std::string Receipt::ProtocolCaption() const {
  return Denied() ? "Protocolo de Denegação de Uso: " : "Protocolo de Autorização: ";
}

std::string Receipt::ProtocolMomentCaption() const { return Denied() ? "Data de Denegação " : "Data de Autorização "; }

std::string Receipt::VerdictNotice() const {
  // Denial is tested first, since a denial that came without a protocol number would also pass for
  // a rejection.
  if (Denied()) return "NFC-e DENEGADA";
  if (Rejected()) return fmt::format("NFC-e NÃO AUTORIZADA\r{} - {}", note.procNFe.cStat, note.procNFe.xMotivo);
  return {};
}

std::string Receipt::Key() const { return KeyCharacters(note.infNFe.ID); }

std::string Receipt::Number() const {
  // With the setting on, note 1234 prints as "000001234".
  return printer.FormatarNumeroDocumento ? IntToStrZero(note.Ide.nNF, 9) : std::to_string(note.Ide.nNF);
}

std::string Receipt::Series() const { return IntToStrZero(note.Ide.serie, 3); }

std::string Receipt::IssuerAddress() const {
  // Each part after the street carries its own separator, so a missing one leaves no gap: "Rua A,
  // 10 Centro - Recife - PE".
  const nfe::TenderEmit& place = note.Emit.EnderEmit;
  std::string text = place.xLgr;
  if (!place.nro.empty()) text += ", " + place.nro;
  if (!place.xCpl.empty()) text += " " + place.xCpl;
  if (!place.xBairro.empty()) text += " " + place.xBairro;
  if (!place.xMun.empty()) text += " - " + place.xMun;
  if (!place.UF.empty()) text += " - " + place.UF;
  if (place.CEP > 0) text += " " + FormatarCEP(place.CEP);
  if (!place.fone.empty()) text += " Fone: " + FormatarFone(place.fone);
  if (!note.Emit.IE.empty()) text += " I.E.: " + FormatarIE(note.Emit.IE, place.UF);
  return text;
}

std::string Receipt::ConsumerDocument(std::string_view foreign_caption) const {
  const nfe::TDest& consumer = note.Dest;
  if (!NamesConsumer()) return "CONSUMIDOR NÃO IDENTIFICADO";
  if (!consumer.idEstrangeiro.empty()) return std::string(foreign_caption) + consumer.idEstrangeiro;
  // The length tells the two documents apart: a CPF has 11 digits and a CNPJ 14, so `CNPJCPF`
  // should hold no punctuation. A foreign document, tested above, takes precedence over both.
  if (Length(Trim(consumer.CNPJCPF)) > 11) return "CONSUMIDOR CNPJ: " + FormatarCNPJ(consumer.CNPJCPF);
  return "CONSUMIDOR CPF: " + FormatarCPF(consumer.CNPJCPF);
}

std::string Receipt::ConsumerAddress() const {
  const nfe::TEnderDest& place = note.Dest.EnderDest;
  return JoinFilled({place.xLgr, place.nro, place.xCpl, place.xBairro, place.xMun}, " ");
}

std::string Receipt::QrText() const { return printer.TextoQRCode(note); }

std::string Receipt::ConsultationAddress() const { return printer.URLConsulta(note); }

std::string Receipt::WithLineBreaks(std::string_view text) const {
  return ReplaceAll(text, printer.CaractereQuebraDeLinha(), "\r");
}

Block Receipt::KeyLine(bool never_sent) const {
  // The caller decides what counts as never sent, and that warning wins over a rejection.
  // Otherwise the key is printed in its formatted groups.
  if (never_sent) return Label("NFC-E NÃO ENVIADA PARA SEFAZ", kPlain.Colored(kRed), kCenter);
  if (Rejected()) return Label("NFC-E NÃO AUTORIZADA PELA SEFAZ", kPlain.Colored(kRed), kCenter);
  return Label(FormatarChaveAcesso(Key()), kPlain, kCenter);
}

Block Receipt::CreditLine(std::size_t indent) const {
  const std::string text =
      printer.Sistema.empty() ? std::string(kDefaultCredit).append(indent, ' ') : printer.Sistema + std::string(8, ' ');
  return Label(text, kSmall.Bold().Italic(), kRight);
}

std::string Timestamp(DateTime time) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", time); }

std::string JoinFilled(const std::vector<std::string>& parts, std::string_view separator) {
  std::vector<std::string> filled;
  for (const std::string& part : parts) {
    // Blank parts are dropped before joining, so separators never double: "Rua A", " " and "10"
    // joined by a blank give "Rua A 10".
    if (!IsBlank(part)) filled.push_back(Trim(part));
  }
  return Join(filled, separator);
}

Block Inset(double millimetres, const Block& band) { return band.Padded(Millimetres(millimetres), 0); }

Block Centered(const std::string& text, const Font& font) { return Memo(text, font, kCenter).If(!IsBlank(text)); }

Block AddressLine(const std::string& text, const Font& font, double width) {
  // `width` must be the room inside the band's margins, as the font is chosen to fit it. A text
  // too long even at the least size wraps, because Centered makes a wrapping text.
  return Centered(text, TDFeReportFortes::DiminuirFonteSeNecessario(text, font, width, kLeastAddressPoints));
}

}  // namespace zarvo::reports::nfce
