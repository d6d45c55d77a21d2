// The A4 DACTE. The first page has every band; further pages repeat the header and go on with the documents.

#include <fmt/core.h>

#include "base/decimal.h"
#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "platform/clock.h"
#include "reports/dacte/a4_header.h"
#include "reports/dacte/bands.h"
#include "reports/dacte/forms.h"
#include "reports/dacte/modal_bands.h"
#include "reports/dacte/stubs.h"

namespace zarvo::reports::dacte {
namespace {

// With 100 records the first page takes 10, the next 59 and the last 31, as long as the other
// bands fit on the first page.
constexpr std::size_t kRecordsOnFirstPage = 10;
constexpr std::size_t kRecordsOnFurtherPages = 59;

constexpr auto kInsuredByText = Codes<TcteRspSeg>("TcteRspSeg", {{rsRemetente, "Remetente"},
                                                                 {rsExpedidor, "Expedidor"},
                                                                 {rsRecebedor, "Recebedor"},
                                                                 {rsDestinatario, "Destinatário"},
                                                                 {rsEmitenteCTe, "Emitente"},
                                                                 {rsTomadorServico, "Tomador"}});

// The stubs

/// What stands above the header and at the foot of the first page.
struct Stubs {
  Block top;
  Block foot;
};

// The bar layout is settled first and so serves any modal and any kind of CT-e. The ordinary
// receipt is left out for air, where `PosicionaCanhoto` puts in the air receipt, and for kinds
// other than normal, complementary and simplified.
Block Canhoto(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const TIde& ide = cte.ide;
  const std::string summary = printer.ExibeResumoCanhoto ? GetTextoResumoCanhoto(cte, printer) : "";
  if (printer.PosCanhotoLayout == prlBarra) return ReciboBarra(cte, summary);
  if (ide.modal == mdAereo || !OneOf(ide.tpCTe, tcNormal, tcComplemento, tcCTeSimp)) return {};
  return Recibo({IsOtherServices(cte) ? "CT-E OS" : "CT-E", "N. " + DocumentNumberText(ide.nCT),
                 fmt::format("SÉRIE: {}", ide.serie)},
                summary);
}

// The two receipts are built apart because only the first one moves: with `prRodape` it goes to
// the foot, under the dashed cutting line, while the air receipt stays at the top. With
// `prCabecalho` the line closes the top part; in any other position it opens it.
Stubs PosicionaCanhoto(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const Block stub = Canhoto(cte, printer);
  const Block air = cte.ide.modal == mdAereo && OneOf(cte.ide.tpCTe, tcNormal, tcComplemento) ? ReciboAereo() : Block();
  const Block cut = Rule(12, {.dashed = true});
  switch (printer.PosCanhoto) {
    case prCabecalho: return {.top = Column({stub, air, cut})};
    case prRodape: return {.top = air.Padded({.bottom = 6}), .foot = Column({cut, stub})};
    default: return {.top = Column({cut, Column({stub, air}).Padded({.bottom = 6})})};
  }
}

// Who takes part

Block DadosDACTe(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const Block parties = Column({
      kForm.Cell("CFOP - NATUREZA DA OPERAÇÃO", OperationText(cte.ide)),
      RouteCells(cte.ide),
      Row({PartyBox("REMETENTE", Sender(cte), "PAÍS"), PartyBox("DESTINATÁRIO", Recipient(cte), "PAIS")}),
      Row({PartyBox("EXPEDIDOR", Dispatcher(cte), "PAIS"), PartyBox("RECEBEDOR", Receiver(cte), "PAÍS")}),
      TakerBox(Taker(cte)),
  });
  // The first layer lies at the back; in the other order the watermark would cover the parties.
  return Layers({WatermarkFile(printer.MarcadAgua), parties});
}

/// For the forms that name no party but the taker.
Block DadosDACTe_OS(const TCTe& cte) {
  // Serves the simplified CT-e too, which `FirstPageBands` sends here. That one shows the bare
  // `UFIni` and `UFFim`, where the form for other services has the origin and destination texts.
  const TIde& ide = cte.ide;
  std::vector<std::string> states;
  // The states stay in the order given: `SP`, `MG`, `BA` become `SP - MG - BA`.
  for (const TinfPercursoCollectionItem& crossed : ide.infPercurso) states.push_back(crossed.UFPer);
  return Column({Row({kForm.Cell("INÍCIO DA PRESTAÇÃO", IsSimplified(cte) ? ide.UFIni : OriginText(ide)),
                      kForm.Cell("PERCURSO DO VEÍCULO", Join(states, " - ")),
                      kForm.Cell("TÉRMINO DA PRESTAÇÃO", IsSimplified(cte) ? ide.UFFim : DestinationText(ide))}),
                 TakerBox(Taker(cte))});
}

// What is carried, and at what price

Block DadosNotaFiscal(const TCTe& cte) {
  // Complementary and annulment CT-es get no cargo band. The insurance cells belong to layouts
  // before 3.00; for later ones insurance is left to `DadosSeguradora`.
  if (IsOtherServices(cte) || !(OneOf(cte.ide.tpCTe, tcNormal, tcSubstituto) || IsSimplified(cte))) return {};
  const TInfCarga& cargo = CargoOf(cte);
  return Column({CargoRow(cargo), QuantityCells(QuantitiesOf(cargo, ": "), 2.6),
                 InsuranceCells(cte.infCTeNorm.seg).If(cte.infCTe.versao < kLayout300)});
}

/// Hidden without rows.
Block ListSection(std::string heading, const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows) {
  return Section(std::move(heading), {kListForm.Table(columns, rows)}).If(!rows.empty());
}

Block ProdutosPerigosos(const TCTe& cte) {
  return ListSection("INFORMAÇÕES SOBRE OS PRODUTOS PERIGOSOS",
                     {{"NRO. ONU", 0.5},
                      {"NOME APROPRIADO", 3},
                      {"CLASSE/SUBCLASSE E RISCO SUBSIDIÁRIO", 1.8},
                      {"GRUPO DE EMBALAGEM"},
                      {"QTDE TOTAL PRODUTO", 1.1}},
                     RowsOf(cte.infCTeNorm.peri, [](const TPeriCollectionItem& goods) -> TableRow {
                       return {goods.nONU, goods.xNomeAE, goods.xClaRisco, goods.grEmb, goods.qTotProd};
                     }));
}

Block PrestacaoServico(const TCTe& cte) {
  if (!IsOtherServices(cte)) return {};
  const TInfServico& service = cte.infCTeNorm.infServico;
  // A quantity of zero leaves the cell blank instead of printing `0,0000`.
  const std::string quantity = service.qCarga == 0 ? "" : FormatDecimal(service.qCarga, 4, kBrazilianSeparators);
  return Section("INFORMAÇÕES DA PRESTAÇÃO DO SERVIÇO",
                 {Row({kForm.Cell("QUANTIDADE", quantity, kRight).Width(120),
                       kForm.Cell("DESCRIÇÃO DOS SERVIÇOS PRESTADOS", service.xDescServ)})});
}

Block Impostos(const TCTe& cte) {
  const TinfTribFed& federal = cte.imp.infTribFed;
  const auto cell = [](const char* caption, Currency value) { return kForm.Cell(caption, AmountText(value), kRight); };
  const Block federal_row = Row({cell("VALOR DO PIS", federal.vPIS), cell("VALOR COFINS", federal.vCOFINS),
                                 cell("VALOR DO IMPOSTO DE RENDA", federal.vIR), cell("VALOR DO INSS", federal.vINSS),
                                 cell("VALOR DO CSLL", federal.vCSLL)});
  return Section("INFORMAÇÕES RELATIVAS AO IMPOSTO", {IcmsRow(cte), federal_row.If(IsOtherServices(cte))});
}

// What goes with the transport

bool ListsDocuments(const TCTe& cte) { return !IsOtherServices(cte) && !OneOf(cte.ide.tpCTe, tcAnulacao, tcGTVe); }

// `RecordsThatFit` measures this same block, heading and least height included, so whatever is
// added here takes room from the records.
Block HeaderItens(const TCTe& cte, DocumentRecords records) {
  return Section("DOCUMENTOS ORIGINÁRIOS", {DocumentTable(records, TitlesOf(cte)).LeastHeight(34)});
}

// An annulment CT-e names one key, a substitution two: the CT-e replaced and its annulment. The
// number is read out of the key itself, so the two cells cannot disagree.
Block AnuladoSubstituido(const TCTe& cte) {
  if (!OneOf(cte.ide.tpCTe, tcAnulacao, tcSubstituto)) return {};
  const auto cells = [&](const char* role, const std::string& key) {
    const std::string caption = fmt::format("CHAVE  {}  {}", IsOtherServices(cte) ? "CT-E OS" : "CT-E", role);
    return Row({kForm.Cell("NÚMERO", NumberInKey(key)).Width(70), kForm.Cell(caption, FormatarChaveAcesso(key))});
  };
  const TInfCteSub& substituted = cte.infCTeNorm.infCteSub;
  return Section("CT-e  ANULADO / SUBSTITUÍDO",
                 {cte.ide.tpCTe == tcAnulacao
                      ? cells("ANUALADO", cte.infCteAnu.chCTe)
                      : Row({cells("SUBSTITUÍDO", substituted.chCte), cells("DE ANULAÇÃO", substituted.refCteAnu)})});
}

Block FluxoCarga(const TCTe& cte) {
  if (cte.infCTe.versao < kLayout300 || IsOtherServices(cte) || cte.ide.modal != mdAereo) return {};
  const TFluxo& route = cte.Compl.fluxo;
  std::vector<std::string> passages;
  for (const TPassCollectionItem& passage : route.pass) passages.push_back(passage.xPass);
  const std::string caption = "SIGLA/CÓD. INT. DA FILIAL/PORTO/ESTAÇÃO/AEROPORTO DE ";
  return Section("PREVISÃO DO FLUXO DA CARGA", {Row({kForm.Cell(caption + "ORIGEM", route.xOrig),
                                                     kForm.Cell(caption + "PASSAGEM", Join(passages, "\n")).Share(1.05),
                                                     kForm.Cell(caption + "DESTINO", route.xDest)})});
}

// The test environment is looked at first, so that even a cancelled test CT-e reads as being
// without fiscal value. In production a status above 0 decides the wording. Without a status the
// protocol number alone tells whether the CT-e counts as sent; status 0 with a protocol gives an
// empty notice.
std::string NoticeText(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const bool sent = !cte.procCTe.nProt.empty();
  if (cte.ide.tpAmb == taHomologacao) {
    return sent ? "CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO"
                : "CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO";
  }
  if (cte.procCTe.cStat > 0) return StatusNotice(cte.procCTe, printer.Cancelada);
  return sent ? "" : "CT-e NÃO ENVIADO, SEM VALOR FISCAL";
}

Block Obs(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  // The issuer's `ObsCont` is kept out by the empty second argument, as it has its own box in
  // `DadosExcEmitente`.
  std::vector<std::string> lines = RemarkLines(cte.Compl.xObs, {});
  const bool epec = cte.ide.tpEmis == teDPEC;
  // With EPEC the remark lasts until `procCTe` holds a decision; other kinds of emission go by
  // `AwaitsDecision` alone.
  if (AwaitsDecision(cte) || (epec && !IsDecided(cte.procCTe))) lines.emplace_back(kContingencyRemark);
  if (epec && printer.EPECEnviado) lines.emplace_back("EPEC regularmente recebida pela Receita Federal do Brasil");
  // The notice comes first, so that no length of text can push it off the page.
  const Block contents = Column({Notice(NoticeText(cte, printer)), Remarks(lines, printer.CaractereQuebraDeLinha())});
  return Section("OBSERVAÇÕES", {contents.Padded(kForm.padding).Framed()}).LeastHeight(68);
}

Block VeiculosNovos(const TCTe& cte) {
  constexpr Separators kComma{.decimal = ','};
  return ListSection(
      "INFORMAÇÕES SOBRE OS VEÍCULOS NOVOS TRANSPORTADOS",
      {{"CHASSI"}, {"COR", 2}, {"MARCA/MODELO"}, {"VR. UNIT. DO VEÍCULO", 1, kRight}, {"FRETE UNITARIO", 1, kRight}},
      RowsOf(cte.infCTeNorm.veicNovos, [&](const TVeicNovosCollectionItem& vehicle) -> TableRow {
        return {vehicle.chassi, vehicle.cCor + " - " + vehicle.xCor, vehicle.cMod,
                FormatShortest(vehicle.vUnit, kComma), FormatShortest(vehicle.vFrete, kComma)};
      }));
}

Block DadosSeguradora(const TCTe& cte) {
  // Unlike the sections made by `ListSection`, this one stays when it has no rows: the least
  // height of 22 keeps an empty table on the forms for other services and for multimodal
  // transport.
  if (!IsOtherServices(cte) && cte.ide.modal != mdMultimodal) return {};
  const Block table = kForm.Table({{"RESPONSÁVEL"}, {"NOME DA SEGURADORA", 2}, {"NÚMERO DA APÓLICE"}},
                                  RowsOf(cte.infCTeNorm.seg, [](const TSegCollectionItem& seg) -> TableRow {
                                    return {ToCode(kInsuredByText)(seg.respSeg), seg.xSeg, seg.nApol};
                                  }));
  return Section("SEGURO DA VIAGEM", {table.LeastHeight(22)});
}

// The close

Block DadosExcEmitente(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const auto box = [&](std::string heading, const std::vector<std::string>& lines) {
    const Block text = Remarks(lines, printer.CaractereQuebraDeLinha());
    return Section(std::move(heading), {text.Padded(kForm.padding).LeastHeight(40).Framed()});
  };
  return Row({box("USO EXCLUSIVO DO EMISSOR DO CT-E", RemarkLines("", cte.Compl.ObsCont)),
              box("RESERVADO AO FISCO", RemarkLines(cte.imp.infAdFisco, cte.Compl.ObsFisco))});
}

Block Sistema(const TZUZeCTeDACTeRL& printer) {
  std::string printed = "DATA / HORA DA IMPRESSÃO: " + MomentText(platform::Now());
  if (!printer.Usuario.empty()) printed += " - " + printer.Usuario;
  // `ImprimirHoraSaida` governs the whole text: switched off, it drops the user's name along with
  // the time.
  return SystemLine(printer.ImprimirHoraSaida ? printed : "", printer.Sistema);
}

// The order here is the order on paper. Bands that do not concern the CT-e come back empty, by
// their own tests or by `If`, so one list serves all kinds. The two closing parts share a `Column`
// and so reach the flow as a single band.
Blocks FirstPageBands(const TCTe& cte, const TZUZeCTeDACTeRL& printer, DocumentRecords records) {
  return {IsOtherServices(cte) || IsSimplified(cte) ? DadosDACTe_OS(cte) : DadosDACTe(cte, printer),
          DadosNotaFiscal(cte),
          Complemento(cte),
          ProdutosPerigosos(cte),
          PrestacaoServico(cte),
          ValorPrestacao(cte),
          Impostos(cte),
          HeaderItens(cte, records).If(ListsDocuments(cte)),
          AnuladoSubstituido(cte),
          FluxoCarga(cte),
          Obs(cte, printer),
          VeiculosNovos(cte),
          DadosSeguradora(cte),
          ModRodoviario(cte),
          ModAereo(cte),
          ModAquaviario(cte),
          Column({DadosExcEmitente(cte, printer), Sistema(printer)})};
}

/// How many of the records, up to a page's worth, the rest of this page has room for.
std::size_t RecordsThatFit(Flow& flow, const TCTe& cte, DocumentRecords records) {
  // Counts down from at most 59 until the band fits, and gives 0 when not even one record does.
  // Starting from the smaller of the two numbers also keeps `first` within the records.
  std::size_t count = std::min(records.size(), kRecordsOnFurtherPages);
  while (count > 0 && !flow.Fits(HeaderItens(cte, records.first(count)))) --count;
  return count;
}

}  // namespace

// Header, stubs and bands are built once, before `LayOut`, and the callbacks refer to these
// locals, which therefore have to live until it returns. The same goes for `records`, as
// `further_records` is only a view of it.
std::vector<Page> LayOutA4(const TCTe& cte, const TZUZeCTeDACTeRL& printer, const Sheet& sheet) {
  const Cabecalho header(cte, printer);
  const Stubs stubs = PosicionaCanhoto(cte, printer);
  // Kinds that list no documents get an empty vector, so the loop at the end adds no pages for
  // them.
  const std::vector<DocumentRecord> records = ListsDocuments(cte) ? Itens(cte, kA4List) : std::vector<DocumentRecord>();
  DocumentRecords further_records = records;
  // `TakeRecords` also shortens the view it is given: of 25 records, `further_records` has 15 left
  // after this line; of 8, none, and no further page is asked for.
  const Blocks bands = FirstPageBands(cte, printer, TakeRecords(further_records, kRecordsOnFirstPage));

  return LayOut(sheet, [&](Flow& flow) {
    // A callback, because its content depends on the page: the stub stands on the first one only,
    // and the page number differs on each.
    flow.header = [&] {
      return Column({stubs.top.If(flow.OnFirstPage()), header.OnPage(flow.PageNumber(), flow.PageCount())});
    };
    flow.footer = [&] { return stubs.foot.If(flow.OnFirstPage()); };
    // Only a CT-e with exceptionally long texts and lists needs more than a page for these.
    for (const Block& band : bands) flow.Add(band);

    // A copy, so that running this callback again would start from the same records and not from a
    // view already used up.
    DocumentRecords rest = further_records;
    // Where those ran on to a further page, the documents go on below them, and that page has its bands already.
    if (const std::size_t room = flow.OnFirstPage() ? 0 : RecordsThatFit(flow, cte, rest); room > 0) {
      flow.Add(HeaderItens(cte, TakeRecords(rest, room)));
    }
    // Each round takes up to 59 records off the view, which is what ends the loop: 59 left need
    // one page, 60 need two.
    while (!rest.empty()) {
      flow.NewPage();
      flow.Add(HeaderItens(cte, TakeRecords(rest, kRecordsOnFurtherPages)));
      // These two are repeated below the documents on each page of this loop. Both are empty for
      // the kinds they do not concern, so a normal CT-e that is not multimodal shows the documents
      // alone.
      flow.Add(AnuladoSubstituido(cte));
      flow.Add(DadosSeguradora(cte));
    }
  });
}

}  // namespace zarvo::reports::dacte
