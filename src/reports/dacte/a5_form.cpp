// The compact DACTE, across an A5 sheet. It is made of the A4 form's pieces, drawn smaller.

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "cte/ZUZeCTe.h"
#include "dfe/validation/access_key.h"
#include "platform/clock.h"
#include "reports/dacte/bands.h"
#include "reports/dacte/forms.h"
#include "reports/dacte/modal_bands.h"
#include "reports/dacte/stubs.h"

namespace zarvo::reports::dacte {
namespace {

// Multiplies the scale the sheet already has: 1.0 becomes 0.8, and 0.9 becomes 0.72.
constexpr double kScale = 0.8;
// Holds for the first page and the further ones alike: 10 records are split into 4, 4 and 2.
constexpr std::size_t kRecordsOnPage = 4;
constexpr double kStubGap = 4;

// The stubs, the cargo, the air and waterway bands and the rows of the documents' table all depend
// on this; other kinds of CT-e go without them.
bool IsNormal(const TCTe& cte) { return cte.ide.tpCTe == tcNormal; }

// Series 1 prints as `001`, where the A4 form has a plain `1`; longer numbers are not cut.
std::string SeriesText(const TIde& ide) { return fmt::format("{:03}", ide.serie); }

Block Stub(const TIde& ide, const char* number_caption) {
  return Recibo({"CT-E", number_caption + DocumentNumberText(ide.nCT), "SÉRIE: " + SeriesText(ide)});
}

Block UpperStub(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  // For air the receipt is at the top whatever `PosCanhoto` says. Otherwise the stub is here only
  // with `prCabecalho`, and `LowerStub` draws it only with `prRodape`, so a page cannot have both.
  const Block stub =
      cte.ide.modal == mdAereo ? ReciboAereo() : Stub(cte.ide, "No ").If(printer.PosCanhoto == prCabecalho);
  return stub.Padded({.bottom = kStubGap}).BlankUnless(IsNormal(cte));
}

Block LowerStub(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const bool wanted = IsNormal(cte) && cte.ide.modal != mdAereo && printer.PosCanhoto == prRodape;
  return Stub(cte.ide, "N° ").Padded({.top = kStubGap}).If(wanted);
}

Block Issuer(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  std::vector<std::string> lines = IssuerLines(cte.emit);
  if (!IsBlank(printer.Site)) lines.push_back(printer.Site);
  return Column({IssuerBlock(printer, cte.emit.xNome, lines).LeastHeight(86).Framed().Growing(),
                 Row({KindCells(cte.ide).Share(2.4), kForm.Cell("TOMADOR DO SERVIÇO", TakerRoleText(cte.ide))})});
}

Block KeyAndProtocol(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  // The upper block takes up the spare height, so that the cells below line up at the foot of both
  // halves.
  const auto half = [](const Block& above, const Block& below) { return Column({above.Growing(), below}); };
  const Block key = half(BarcodeCell(KeyOf(cte)), KeyCell(cte)).Share(1.3);
  // Comes before the test for `teDPEC`: a CT-e still waiting shows its contingency data whatever
  // its kind of emission. After that, a DPEC one has its registration number in place of the
  // protocol.
  if (AwaitsDecision(cte)) {
    const std::string data = TZUZeCTe::GerarChaveContingencia(cte);
    return Row({key, half(BarcodeCell(data), kForm.Cell("DADOS DO CT-E", FormatarChaveAcesso(data), kCenter))});
  }
  return Row({key, cte.ide.tpEmis == teDPEC ? kForm.Cell("NÚMERO DE REGISTRO DPEC", printer.Protocolo, kCenter)
                                            : ProtocolCell(cte, "N° PROTOCOLO", printer.Protocolo)});
}

Block DadosDACTe(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const Block parties = Column({
      Row({kForm.Cell("CFOP - NATUREZA DA OPERAÇÃO", OperationText(cte.ide)), RouteCells(cte.ide)}),
      Row({PartyBox("REMETENTE", Sender(cte), "PAIS"), PartyBox("DESTINATÁRIO", Recipient(cte), "PAIS")}),
  });
  return Layers({WatermarkFile(printer.MarcadAgua), parties});
}

Block DadosRedespachoExpedidor(const TCTe& cte) {
  // The row goes only when both parties are missing; one of them is enough to keep both boxes.
  if (!Dispatcher(cte) && !Receiver(cte)) return {};
  return Row({PartyBox("EXPEDIDOR", Dispatcher(cte), "PAIS"), PartyBox("RECEBEDOR", Receiver(cte), "PAIS")});
}

Block DadosNotaFiscal(const TCTe& cte) {
  const TInfCarga& cargo = CargoOf(cte);
  // Only the first insurance is shown. `std::min` keeps `first` within the span: none asks for 0,
  // three ask for 1, whereas `first(1)` on an empty span would be undefined behaviour.
  const std::span insurances(cte.infCTeNorm.seg);
  return Column({CargoRow(cargo),
                 Row({QuantityCells(QuantitiesOf(cargo, "\n"), 1.2).Share(1.1),
                      InsuranceCells(insurances.first(std::min<std::size_t>(insurances.size(), 1)))}),
                 IcmsRow(cte)})
      .BlankUnless(IsNormal(cte));
}

std::string NoticeText(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  // The test environment wins over any status, as on the A4 form. The protocol number plays no
  // part here, so in production a status of 0 reads as not sent.
  if (cte.ide.tpAmb == taHomologacao) return kHomologationNotice;
  return cte.procCTe.cStat > 0 ? StatusNotice(cte.procCTe, printer.Cancelada) : "CT-E NÃO ENVIADO PARA SEFAZ";
}

Block RoadCells(const TRodo& road) {
  const Block compliance =
      Label("ESSE CT-e DE TRANSP. ATENDE LEGISLAÇÃO DE TRANSP. RODO.EM VIGOR", kForm.caption, kCenter);
  return Column({Row({kForm.Cell("RNTRC DA EMPRESA", road.RNTRC).Share(1.5), kForm.Cell("CIOT", road.CIOT).Share(1.4),
                      kForm.Cell("LOTAÇÃO", YesOrNo(road.lota == ltSim)).Share(0.8),
                      kForm.Cell("DATA PREVISTA DE ENTREGA", OptionalDateText(road.dPrev)).Share(2.1)}),
                 compliance.Middle().Padded(kForm.padding).Framed()});
}

Block Obs(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  // The issuer's `ObsCont` follows the general text, since this form has no box of its own for it.
  std::vector<std::string> lines = RemarkLines(cte.Compl.xObs, cte.Compl.ObsCont);
  if (AwaitsDecision(cte)) lines.emplace_back(kContingencyRemark);
  if (cte.ide.tpEmis == teDPEC) {
    lines.emplace_back("DACTE em Contingência - DPEC regularmente recebida pela Receita Federal do Brasil");
  }
  const std::string line_break = printer.CaractereQuebraDeLinha();
  // The road cells have a fixed width of 300, and the two boxes of text divide what remains. This
  // form has its road data here and does not use `ModRodoviario`.
  return Column({Notice(NoticeText(cte, printer)).Framed(),
                 Row({RoadCells(cte.infCTeNorm.rodo).Width(300),
                      kForm.Cell("Observações - Informações Complementares", Remarks(lines, line_break)).Share(2),
                      kForm.Cell("RESERVADO AO FISCO", Remarks(RemarkLines("", cte.Compl.ObsFisco), line_break))})});
}

/// Any kind but the normal one shows the titles alone.
Block ItensBand(const TCTe& cte, DocumentRecords records) {
  return Layers({DocumentTable(records, {}).BlankUnless(IsNormal(cte)), DocumentTable({}, {}).If(!IsNormal(cte))});
}

Block Summary(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  return Column(
      {LowerStub(cte, printer), SystemLine(kPrintTimeCaption + MomentText(platform::Now()), CreditsText(printer))});
}

}  // namespace

std::vector<Page> LayOutA5(const TCTe& cte, const TZUZeCTeDACTeRL& printer, Sheet sheet) {
  sheet.scale *= kScale;
  const Block stub = UpperStub(cte, printer);
  const Block issuer = Issuer(cte, printer);
  const Block title = TitleRow("DACTE", kSubtitle, cte.ide.modal);
  const Block key = KeyAndProtocol(cte, printer);

  const std::vector<DocumentRecord> records = Itens(cte, kA5List);
  DocumentRecords further_records = records;
  // The list relies on braces being evaluated from left to right: `ItensBand` takes its records
  // before `If` asks whether any are left. With 4 records none are, and the summary is drawn; with
  // 5 one is left, and it is not.
  const Blocks bands = {DadosDACTe(cte, printer),
                        DadosRedespachoExpedidor(cte),
                        DadosNotaFiscal(cte),
                        Complemento(cte),
                        ValorPrestacao(cte),
                        Obs(cte, printer),
                        ItensBand(cte, TakeRecords(further_records, kRecordsOnPage)),
                        ModAquaviario(cte).BlankUnless(IsNormal(cte)),
                        ModAereo(cte).BlankUnless(IsNormal(cte)),
                        Summary(cte, printer).If(further_records.empty())};

  return LayOut(sheet, [&](Flow& flow) {
    flow.header = [&] {
      // Made for each page and padded to two digits, as in `01/03`; the stub, issuer, title and
      // key are built once above and reused.
      const std::string sheet_number = fmt::format("{:02}/{:02}", flow.PageNumber(), flow.PageCount());
      const Block identification = IdentificationRow(cte, SeriesText(cte.ide), sheet_number);
      return Column({stub.If(flow.OnFirstPage()), Row({issuer.Share(0.55), Column({title, identification, key})})});
    };
    for (const Block& band : bands) flow.Add(band);

    // These pages have the header without the stub, and then documents alone. `rest` is a copy
    // that shrinks by up to 4 records a round, so `further_records` stays as it was for another
    // run of the callback.
    for (DocumentRecords rest = further_records; !rest.empty();) {
      flow.NewPage();
      flow.Add(ItensBand(cte, TakeRecords(rest, kRecordsOnPage)));
    }
  });
}

}  // namespace zarvo::reports::dacte
