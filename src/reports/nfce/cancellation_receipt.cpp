// The receipt of a cancelled note: who issued it and to whom, and how to look it up.

#include <fmt/core.h>

#include "reports/nfce/receipt.h"

namespace zarvo::reports::nfce {
namespace {

/// Millimetres at each side.
constexpr double kMargin = 2;

Block Divider() { return Rule(8, {.width = 2}); }

Block Issuer(const Receipt& receipt) {
  const nfe::TEmit& issuer = receipt.note.Emit;
  std::string registrations = "CNPJ:" + issuer.CNPJCPF;
  // The state and municipal registrations are optional, and each brings its own caption, so an
  // absent one leaves no stray label.
  if (!issuer.IE.empty()) registrations += " IE:" + issuer.IE;
  if (!issuer.IM.empty()) registrations += " IM:" + issuer.IM;
  return Column({Memo(issuer.xFant, Arial(15).Bold(), kCenter), Centered(issuer.xNome, kPlain),
                 Label(registrations, kPlain, kCenter), Centered(receipt.IssuerAddress(), kPlain), Divider()});
}

Block Title() {
  // "\r" breaks the line inside a label, as in the other texts of the receipts.
  return Label("DANFE NFC-e - Documento Auxiliar\rda Nota Fiscal Eletrônica para Consumidor Final\rDOCUMENTO CANCELADO",
               Arial(11).Bold(), kCenter);
}

Block TaxpayersMessage(const Receipt& receipt) {
  // The condition covers the whole column, so without a message its divider and heading vanish
  // too.
  const std::string& message = receipt.note.InfAdic.infCpl;
  return Column({Divider(), Label("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", kSmall.Bold(), kCenter),
                 Centered(receipt.WithLineBreaks(message), kPlain)})
      .If(!message.empty());
}

Block Consumer(const Receipt& receipt) {
  std::string identity = receipt.ConsumerDocument("CONSUMIDOR ID Estrangeiro: ");
  // For an unnamed consumer ConsumerDocument already returns a complete sentence, so a name is
  // added only when there is a document to go with it.
  if (receipt.NamesConsumer()) identity += " " + receipt.note.Dest.xNome;
  return Column({Divider(), Centered("CONSUMIDOR", kBold), Centered(identity, kPlain),
                 Memo(receipt.ConsumerAddress(), kPlain, kCenter)});
}

Block FiscalMessage(const Receipt& receipt, double width) {
  const nfe::TNFe& note = receipt.note;
  const char* warning = receipt.InContingency() ? "EMITIDA EM CONTINGÊNCIA" : "";
  // Homologation is tested last and overrides contingency: a test note issued in contingency shows
  // only that it has no fiscal value.
  if (receipt.InHomologation()) warning = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  const char* copy = receipt.printer.ViaConsumidor ? "Consumidor" : "Estabelecimento";
  // KeyLine gets `cStat == 0` alone as its sign of a note never sent. The sale receipt also asks
  // that the note is not in contingency, so an unanswered contingency note shows its key there and
  // the red warning here. The line "NFC-e CANCELADA" depends on the printer's `Cancelada`, which
  // the caller sets, while the title states the cancellation regardless.
  return Column({
      Divider(),
      Label(warning, kSmall.Bold(), kCenter),
      Centered(fmt::format("Número {} - Série {}", receipt.Number(), receipt.Series()), kPlain),
      Centered(fmt::format("Emissão {} - Via {}", Timestamp(note.Ide.dEmi), copy), kPlain),
      Divider(),
      AddressLine("Consulte pela Chave de Acesso em " + receipt.ConsultationAddress(), kPlain, width),
      Centered("CHAVE DE ACESSO", kPlain),
      receipt.KeyLine(note.procNFe.cStat == 0),
      Centered("NFC-e CANCELADA", kPlain).If(receipt.printer.Cancelada),
      Centered(note.procNFe.xMsg, kPlain),
  });
}

Block Foot(const Receipt& receipt) {
  const nfe::TProcNFe& protocol = receipt.note.procNFe;
  // A zero moment is left blank rather than printed as a date.
  const std::string received = protocol.dhRecbto.IsZero() ? "" : Timestamp(protocol.dhRecbto);
  return Column({Divider(), Centered("Consulta via leitor de QR Code", kPlain), QrCode(receipt.QrText(), kQrCodeSide),
                 Label("Protocolo de Autorização: " + protocol.nProt + " " + received, kSmall.Bold(), kCenter),
                 Space(4), receipt.CreditLine(0)});
}

}  // namespace

// Bands go into the flow from top to bottom. The taxpayer's message is free text of unknown
// length, so it alone is added as a band that may split.
void AddCancellation(Flow& flow, const Receipt& receipt) {
  flow.Add(Inset(kMargin, Column({Issuer(receipt), Title()})));
  flow.AddSplitting(Inset(kMargin, TaxpayersMessage(receipt)));
  flow.Add(Inset(kMargin, Consumer(receipt)));
  // The width passed is what remains inside the margins that Inset adds on both sides; with the
  // full width, the web address would be shrunk too little and would wrap.
  flow.Add(Inset(kMargin, FiscalMessage(receipt, flow.Width() - Millimetres(2 * kMargin))));
  flow.Add(Inset(kMargin, Foot(receipt)));
}

}  // namespace zarvo::reports::nfce
