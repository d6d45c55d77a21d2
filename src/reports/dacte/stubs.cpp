/*
 * Builds the receipts signed on delivery as trees of blocks and hands them back without drawing
 * anything. The three receipts each open with a framed declaration and add empty cells to be
 * filled in by hand; they differ in what identifies the CT-e, and the air one names none. The
 * one-line summary is made separately, so a caller builds it first and passes it in as the text
 * under the declaration. No state is kept between calls.
 */
#include "reports/dacte/stubs.h"

#include <utility>

#include <fmt/core.h>

#include "reports/dacte/bands.h"

namespace zarvo::reports::dacte {
namespace {

constexpr const char* kDeclaration =
    "DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO PELO QUE DOU POR CUMPRIDO O PRESENTE CONTRATO "
    "DE TRANSPORTE";

constexpr const char* kAirConditions =
    "O Transporte coberto por este conhecimento se rege pelo código Brasileiro de Aeronáutica (Lei 7.565 de "
    "19/12/1986), especificamente pelas regras relativas a responsabilidade Civil prevista nos artigos 193, 241, 244, "
    "262 e 264, de cujo teor o Expedidor / Remetente declara concordar e ter plena ciência. O Expedidor / Remetente "
    "aceita como corretas todas as especificações impressas, manuscritas, datilografadas ou carimbadas neste "
    "conhecimento, certificando que os artigos perigosos descritos pela regulamentação da I.C.A.O. foram devidamente "
    "informados e acondicionados para transporte Aéreo.";

// `align` governs `more` alone; the standing declaration above it stays centred whatever is
// passed.
Block Declaration(const std::string& more, Align align = kCenter) {
  return Column({Memo(kDeclaration, Arial(8), kCenter), Memo(more, Arial(7), align).If(!more.empty())})
      .Middle()
      .Padded(kForm.padding)
      .Framed();
}

/// To be filled in by hand.
Block Blank(std::string caption) { return kForm.Cell(std::move(caption), "").Growing(); }

// The underscores are the cell's value, printed as a pattern to write over.
Block BlankMoment(std::string caption) {
  return kListForm.Cell(std::move(caption), "__/__/__    __:__", kCenter).Growing();
}

Block SignatureColumn(std::string signer) {
  return Column({kForm.Heading(std::move(signer)),
                 Row({Blank("NOME").Share(2), Blank("RG"), Blank("DATA / HORA"), Blank("ASSINATURA").Share(2)})});
}

}  // namespace

// The columns for the times and the identification have fixed widths, 130 and 122, so the name, RG
// and signature divide what is left of the row.
Block Recibo(const StubLabel& label, const std::string& summary) {
  const Block identification =
      Column({Label(label.kind, Arial(12).Bold(), kCenter), Label(label.number, Arial(10).Bold(), kCenter),
              Label(label.series, Arial(10).Bold(), kCenter)});
  const Block signature = Label("ASSINATURA / CARIMBO", kForm.caption, kCenter).Bottom().Padded(kForm.padding);
  return Column(
      {Declaration(summary), Row({Column({Blank("NOME"), Blank("RG")}), signature.Framed(),
                                  Column({BlankMoment("CHEGADA DATA/HORA"), BlankMoment("SAÍDA DATA/HORA")}).Width(130),
                                  identification.Middle().Padded(kForm.padding).Framed().Width(122)})});
}

// The code column is fixed at 316 and the receipt takes the rest. Inside it "CT-e" has 40 and the
// number 84, which leaves the series the remainder.
Block ReciboBarra(const TCTe& cte, const std::string& summary) {
  const Block receipt =
      Column({Declaration(summary),
              Row({Blank("DATA DE RECEBIMENTO").Width(110), Blank("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR")})});
  constexpr Font kLarge = Arial(12);
  const Block identification =
      Row({Label("CT-e", kLarge).Width(40), Label(DocumentNumberText(cte.ide.nCT), kLarge.Bold()).Width(84),
           Label(std::to_string(cte.ide.serie), kLarge)});
  const Block code = Column({identification.Middle().Padded(12, 3).Framed().Growing(), BarcodeCell(KeyOf(cte))});
  return Row({receipt, code.Width(316)});
}

Block ReciboAereo() {
  return Column({Declaration(kAirConditions, kLeft),
                 Row({SignatureColumn("EXPEDIDOR / REMETENTE"), SignatureColumn("DESTINATÁRIO / RECEBEDOR")})});
}

// The amount is the one to be received, not the total of the service, and `settings` decides how
// it is written.
std::string GetTextoResumoCanhoto(const TCTe& cte, const TZUZeDFeReport& settings) {
  // The party can be null, for instance when the role points to a dispatcher without a name, so it
  // is tested before its contact is read. The caption "TOMADOR:" then stands with nothing after
  // it.
  const Party taker = Taker(cte);
  return fmt::format("EMIT: {} - EMISSÃO: {}  -  TOMADOR: {} - VALOR A RECEBER: R$ {}", cte.emit.xNome,
                     DateText(cte.ide.dhEmi), taker ? taker.contact->xNome : "",
                     settings.FormatarValorUnitario(TotalOf(cte).vTRec.ToDouble()));
}

}  // namespace zarvo::reports::dacte
