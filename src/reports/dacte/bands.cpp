/*
 * Turns the data of a CT-e into framed blocks, each a band or part of a band that a page layout
 * can stack. Raw values first become strings, through TextsOf for parties and through the text and
 * formatting helpers for the rest, and are then set in cells of kForm or kListForm. Nothing here
 * knows its position on the page: a function takes its data and returns a block, with no state
 * kept between calls. Width fixes the size of a piece, while Share weighs it against its
 * neighbours in the row. Data that is absent leads to blank text or to an empty block, so callers
 * need no checks of their own.
 */
#include "reports/dacte/bands.h"

#include <utility>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/formatting.h"

namespace zarvo::reports::dacte {
namespace {

/// The lines of a party's box.
struct PartyTexts {
  std::string name, street, district, town, CEP, number, registration, country, phone;
};

// An absent party gives empty strings throughout, so the boxes still print their captions. For a
// present one, both `address` and `contact` are dereferenced after this single test and must be
// set together.
PartyTexts TextsOf(Party party) {
  if (!party) return {};
  const TEndereco& address = *party.address;
  return {.name = party.contact->xNome,
          .street = StreetText(address),
          .district = address.xCpl + " - " + address.xBairro,
          .town = TownText(address),
          .CEP = FormatarCEP(address.CEP),
          .number = FormatarCNPJouCPF(party.contact->CNPJCPF),
          .registration = party.contact->IE,
          .country = address.xPais,
          .phone = FormatarFone(party.contact->fone)};
}

/// A value after its caption, on one baseline.
Block Field(std::string caption, double caption_width, std::string text) {
  // The caption and the value have different sizes, so the caption is pushed down by the
  // difference of their ascents. Without that drop the two would align at their tops and not on
  // the baseline.
  constexpr Font kValue = kForm.value.Sized(8);
  constexpr Insets kDrop{.top = kValue.Ascent() - kForm.caption.Ascent()};
  // The caption has a fixed width, so fields stacked with the same `caption_width` start their
  // values at the same place. The 3 on the right keeps a value off the field that follows.
  return Row({Label(std::move(caption), kForm.caption).Padded(kDrop).Width(caption_width),
              Label(std::move(text), kValue).Padded({.right = 3})});
}

// One frame goes round the whole column, unlike the cells of kForm, which are framed one by one.
Block Box(Blocks lines) { return Column(std::move(lines)).Padded(kForm.padding).Framed(); }

Block LinesCell(std::string title, const std::vector<std::string>& lines) {
  return kForm.Cell(std::move(title), Join(lines, "\n"), kRight);
}

// Prints one half of every record. `side` indexes an array of two, so it must be 0 or 1. The line
// of titles is there even when `records` is empty.
Block DocumentGroup(DocumentRecords records, std::size_t side, const ListTitles& titles) {
  // Titles and entries go through the same lambda, which keeps them in the same columns: 82 for
  // the type, then 88 for the identification if something follows it.
  const auto line = [](const DocumentEntry& entry, const Font& font) {
    // An access key comes without a document and is too long for the 88 column, so it gets the
    // rest of the line. An empty `titles.document` widens the title above it in the same way.
    const bool numbered = !entry.document.empty();
    const Block identification = Label(entry.identification, font);
    return Row({Label(entry.type, font).Width(82), numbered ? identification.Width(88) : identification,
                numbered ? Label(entry.document, font) : Block()});
  };
  Blocks lines = {line({"TP DOC.", titles.identification, titles.document}, kForm.caption)};
  for (const DocumentRecord& record : records) {
    // An empty type marks the unused half of a record, which takes no line here.
    if (!record[side].type.empty()) lines.push_back(line(record[side], kListForm.value));
  }
  return Box(std::move(lines));
}

}  // namespace

// The lines are joined before the markers are replaced, so both kinds of break end up in one text
// that flows as a whole.
Block Remarks(const std::vector<std::string>& lines, std::string_view line_break) {
  return Memo(WithLineBreaks(Join(lines, "\n"), line_break), kListForm.value);
}

Block TitleRow(std::string title, std::string subtitle, TModal modal) {
  const Block name =
      Column({Label(std::move(title), Arial(14).Bold(), kCenter), Label(std::move(subtitle), Arial(8), kCenter)});
  const Block mode = Label(TpModalToStrText(modal), Arial(11).Bold(), kCenter).Middle();
  // The modal has the same fixed 122 as the SUFRAMA cell in IdentificationRow, so the two cells
  // line up where one row stands under the other.
  return Row({name.Padded(kForm.padding).Framed(), kForm.Cell("MODAL", mode).Width(122)});
}

// The first five shares add up to 316 and divide what the fixed last cell leaves. The number, with
// 76, gets about a quarter of that.
Block IdentificationRow(const TCTe& cte, std::string series, std::string sheet) {
  return Row({kForm.Cell("MODELO", std::to_string(cte.ide.modelo), kCenter).Share(40),
              kForm.Cell("SÉRIE", std::move(series), kCenter).Share(36),
              kForm.Cell("NÚMERO", DocumentNumberText(cte.ide.nCT), kCenter).Share(76),
              kForm.Cell("FOLHA", std::move(sheet), kCenter).Share(46),
              kForm.Cell("DATA E HORA DE EMISSÃO", MomentText(cte.ide.dhEmi), kCenter).Share(118),
              kForm.Cell("INSC. SUFRAMA DO DESTINATÁRIO", cte.dest.ISUF, kCenter).Width(122)});
}

Block BarcodeCell(std::string_view digits) {
  constexpr double kHeight = 36;
  // The Space of equal height lies in the same place as the barcode, so the height of the cell
  // does not depend on the barcode alone.
  return Layers({Space(kHeight), Barcode(digits, kHeight)}).Padded(2, 4).Framed();
}

Block KeyCell(const TCTe& cte) {
  const Block key = Label(FormatarChaveAcesso(KeyOf(cte)), Arial(10).Bold(), kCenter).Middle();
  return kForm.Cell("Chave de acesso", key);
}

// The two ways of issue tested first win over everything else: their cell stays blank even if a
// `replacement` is given. Otherwise the caption follows the state of `procCTe`, whether or not the
// text is replaced.
Block ProtocolCell(const TCTe& cte, std::string caption, const std::string& replacement) {
  // No CT-e is issued in these two ways.
  if (OneOf(cte.ide.tpEmis, teSVCAN, teOffLine)) return kForm.Cell(std::move(caption), "");
  return kForm.Cell(ProtocolCaption(cte.procCTe, std::move(caption)),
                    replacement.empty() ? ProtocolText(cte.procCTe) : replacement, kCenter);
}

Block KindCells(const TIde& ide) {
  return Row({kForm.Cell("TIPO DO CT-E", tpCTToStrText(ide.tpCTe)),
              kForm.Cell("TIPO DO SERVIÇO", TpServToStrText(ide.tpServ))});
}

Block RouteCells(const TIde& ide) {
  return Row(
      {kForm.Cell("ORIGEM DA PRESTAÇÃO", OriginText(ide)), kForm.Cell("DESTINO DA PRESTAÇÃO", DestinationText(ide))});
}

// The captions on the left share one width, so the values form a column. The field without a
// caption continues the address on a second line. CEP and FONE are both 96 wide and therefore
// stand one below the other at the right.
Block PartyBox(std::string title, Party party, std::string country_caption) {
  constexpr double kCaption = 56;
  const PartyTexts texts = TextsOf(party);
  return Box({
      Field(std::move(title), kCaption, texts.name),
      Field("ENDEREÇO", kCaption, texts.street),
      Field("", kCaption, texts.district),
      Row({Field("MUNICÍPIO", kCaption, texts.town), Field("CEP", 24, texts.CEP).Width(96)}),
      Row({Field("CNPJ/CPF", kCaption, texts.number), Field("INSCRIÇÃO ESTADUAL", 82, texts.registration).Width(154)}),
      Row({Field(std::move(country_caption), kCaption, texts.country), Field("FONE", 24, texts.phone).Width(96)}),
  });
}

Block TakerBox(Party taker) {
  constexpr double kCaption = 88;
  const PartyTexts texts = TextsOf(taker);
  // The address fits on one line here, with the street and the district joined. The test keeps an
  // absent taker from printing a lone dash.
  const std::string address = taker ? texts.street + " - " + texts.district : "";
  // The first and last rows repeat the widths 230 and 96 and the captions 42 and 24, which puts
  // PAÍS under MUNICÍPIO and FONE under CEP.
  return Box({
      Row({Field("TOMADOR DO SERVIÇO", kCaption, texts.name), Field("MUNICÍPIO", 42, texts.town).Width(230),
           Field("CEP", 24, texts.CEP).Width(96)}),
      Field("ENDEREÇO", kCaption, address),
      Row({Field("CNPJ/CPF", kCaption, texts.number), Field("INSCRIÇÃO ESTADUAL", 82, texts.registration),
           Field("PAÍS", 42, texts.country).Width(230), Field("FONE", 24, texts.phone).Width(96)}),
  });
}

// The shares add up to 4, so the product takes half of the row, the characteristics 30% and the
// value 20%.
Block CargoRow(const TInfCarga& cargo) {
  return Row({kForm.Cell("PRODUTO PREDOMINANTE", cargo.proPred).Share(2),
              kForm.Cell("OUTRAS CARACTERÍSTICAS DA CARGA", cargo.xOutCat).Share(1.2),
              kForm.Cell("VALOR TOTAL DA MERCADORIA", AmountText(cargo.vCarga), kRight).Share(0.8)});
}

Block QuantityCells(const Quantities& quantities, double volumes_share) {
  return Row({LinesCell("PESO BRUTO (Kg)", quantities.gross_weight),
              LinesCell("PESO BASE CÁLC. (Kg)", quantities.charged_weight),
              LinesCell("PESO AFERIDO (Kg)", quantities.measured_weight),
              LinesCell("CUBAGEM (M3)", quantities.cubic_metres),
              LinesCell("QTDE. VOLUMES (Unid)", quantities.volumes).Share(volumes_share)});
}

Block InsuranceCells(std::span<const TSegCollectionItem> insurances) {
  return kForm.Table(
      {{"NOME DA SEGURADORA", 1.5}, {"RESPONSÁVEL", 0.9}, {"NÚMERO DA APÓLICE", 1.1}, {"NÚMERO DA AVERBAÇÃO", 1.1}},
      RowsOf(insurances, [](const TSegCollectionItem& seg) -> TableRow {
        // Cells are matched to the columns by position, so their order must follow that of the
        // headings above.
        return {seg.xSeg, TpRspSeguroToStrText(seg.respSeg), seg.nApol, seg.nAver};
      }));
}

// Gives an empty block for every other kind of CT-e. Up to and including kLayout300 there is a
// single complemented key; later layouts carry a list.
Block Complemento(const TCTe& cte) {
  if (cte.ide.tpCTe != tcComplemento) return {};
  std::vector<TableRow> rows;
  // Layout kLayout300 itself falls on the older side here, whereas IcmsRow counts it among the
  // newer ones. Keep the two comparisons apart.
  if (cte.infCTe.versao <= kLayout300) {
    rows.push_back({cte.infCteComp.chave});
  } else {
    for (const TInfCteCompCollectionItem& complemented : cte.infCteComp10) {
      // Fills rows of two keys from left to right. Keys A, B and C give the rows {A, B} and {C},
      // so the last row may be one cell short.
      if (rows.empty() || rows.back().size() == 2) rows.emplace_back();
      rows.back().push_back(complemented.chCTe);
    }
  }
  const TableColumn column{"CHAVE DO CT-E COMPLEMENTADO"};
  return Section("CT-e COMPLEMENTADO", {kForm.Table({column, column}, rows)});
}

Block ValorPrestacao(const TCTe& cte) {
  Blocks columns;
  // Each group that ComponentsOf returns becomes a table of its own, set beside the others.
  for (const std::vector<TableRow>& components : ComponentsOf(cte)) {
    columns.push_back(kListForm.Table({{"NOME", 1.3}, {"VALOR", 1, kRight}}, components));
  }
  const Ttotal total = TotalOf(cte);
  const Block totals = Column({kForm.Cell("VALOR TOTAL DO SERVIÇO", AmountText(total.vTPrest), kRight).Growing(),
                               kForm.Cell("VALOR A RECEBER", AmountText(total.vTRec), kRight).Growing()});
  // The component tables have one share of 4 between them, so the width of the totals does not
  // change with the number of tables.
  return Section("COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO", {Row({Row(std::move(columns)).Share(4), totals})});
}

// The ICMS ST cell is there only for layouts before kLayout300.
Block IcmsRow(const TCTe& cte) {
  const IcmsTexts icms = IcmsOf(cte);
  return Row({kForm.Cell("SITUAÇÃO TRIBUTÁRIA", CSTICMSToStrTagPosText(cte.imp.ICMS.SituTrib)).Share(4),
              kForm.Cell("BASE DE CÁLCULO", icms.base, kRight), kForm.Cell("ALÍQ. ICMS", icms.rate, kRight).Share(0.6),
              kForm.Cell("VALOR ICMS", icms.value, kRight),
              kForm.Cell("% RED.BC.CALC.", icms.reduction, kRight).Share(0.8),
              kForm.Cell("ICMS ST", icms.substitution, kRight).If(cte.infCTe.versao < kLayout300)});
}

// Both groups read the same records, one the left halves and one the right. The documents
// therefore run across and then down: the third is on the left, under the first.
Block DocumentTable(DocumentRecords records, const ListTitles& titles) {
  return Row({DocumentGroup(records, 0, titles), DocumentGroup(records, 1, titles)});
}

}  // namespace zarvo::reports::dacte
