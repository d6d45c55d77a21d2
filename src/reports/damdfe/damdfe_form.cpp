// The DAMDFE. Every page has the issuer and the identification; the first also has the totals, the key, the road
// data and the remarks, which run on when they are too long for it; the list of documents runs on over as many pages
// as it needs.

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "cte/model/codes.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/formatting.h"
#include "platform/clock.h"
#include "reports/damdfe/forms.h"
#include "reports/damdfe/texts.h"
#include "reports/forms/common_bands.h"
#include "reports/forms/manifest_texts.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports::damdfe {
namespace {

inline constexpr RuledForm kForm;
/// For lists and running text.
inline constexpr RuledForm kListForm{.value = Arial(8.5)};
/// Four lines of each list of the road band fill its least height.
inline constexpr RuledForm kRoadForm{.value = Arial(9.5)};

constexpr const char* kConsultation = "Consulte em: https://dfe-portal.svrs.rs.gov.br/mdfe/consulta";
/// The road band is never lower than this, and grows when a list has more than four lines.
constexpr double kLeastRoadHeight = 208;
constexpr double kLeastWaterwayHeight = 121;
constexpr double kTypeColumn = 46;
constexpr double kIssuerColumn = 96;

/// What a list of the road band shows: a row for each line, the lines of each column side by side.
std::vector<TableRow> Zipped(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  std::vector<TableRow> rows;
  for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
    rows.push_back({i < first.size() ? first[i] : "", i < second.size() ? second[i] : ""});
  }
  return rows;
}

// Band 1: on every page

/// The issuer, the title and the QR code; the same on every page.
Block Identification(const TMDFe& manifest, const TZUZeMDFeDAMDFeRL& printer) {
  constexpr double kQrSide = 118;
  const Block issuer = IssuerBlock(printer, manifest.emit.xNome, IssuerLines(manifest, printer)).Framed();
  const Block title =
      Column({Label("DAMDFE", Arial(16).Bold(), kCenter), Space(3),
              Label("Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais", Arial(9), kCenter)})
          .Middle()
          .Padded(kForm.padding)
          .Framed();
  const Block qr = QrCode(Trim(manifest.infMDFeSupl.qrCodMDFe), kQrSide).Framed().Width(kQrSide);
  return Row({issuer.Share(1.3), title, qr});
}

Block DadosManifesto(const Block& identification, const TMDFe& manifest, int page, int pages) {
  const TIde& ide = manifest.Ide;
  const auto cell = [](const char* caption, std::string text) {
    return kForm.Cell(caption, std::move(text), kCenter).Filled(kLightGrey);
  };
  return Column({identification,
                 Row({cell("MODELO", ide.modelo).Share(0.7), cell("SÉRIE", fmt::format("{:03}", ide.serie)).Share(0.7),
                      cell("NÚMERO", cte::FormatarNumeroDocumentoFiscal(std::to_string(ide.nMDF))),
                      cell("FOLHA", fmt::format("{}/{}", page, pages)).Share(0.7),
                      cell("DATA E HORA DE EMISSÃO", MomentText(ide.dhEmi)).Share(1.6),
                      cell("UF Carrega", ide.UFIni).Share(0.7), cell("UF Descar.", ide.UFFim).Share(0.7)})});
}

// Band 2: the totals, the key and the protocol

Block Protocolo(const TMDFe& manifest, const TZUZeMDFeDAMDFeRL& printer) {
  constexpr Font kProtocol = Arial(Points(8)).Bold();
  // The system's button face, on black.
  constexpr Color kReversed{240, 240, 240};
  if (AwaitsAuthorisation(manifest)) {
    return Memo(ContingencyNotice(manifest), kProtocol.Colored(kReversed), kCenter).Padded(3, 2).Filled(kBlack);
  }
  return Label(ProtocolText(manifest, printer), kProtocol, kCenter);
}

Block DadosModal(const TMDFe& manifest, const TZUZeMDFeDAMDFeRL& printer) {
  const Ttot& total = manifest.tot;
  const std::string key = KeyOf(manifest);
  const bool carries_manifests = total.qMDFe > 0;
  const Block totals = Row({kForm.Cell("QTDE CT-e", std::to_string(total.qCTe), kCenter),
                            kForm.Cell(carries_manifests ? "QTDE MDF-e" : "QTDE NF-e",
                                       std::to_string(carries_manifests ? total.qMDFe : total.qNFe), kCenter),
                            kForm.Cell(WeightCaption(total.cUnid), WeightText(total), kRight).Share(1.8)});
  const Block modal = Label(ModalTitle(manifest.Ide.modal), Arial(11).Bold(), kCenter).Middle().Padded(6).Framed();
  const Block barcode = Layers({Space(42), Barcode(key, 42)}).Padded(0, 2);
  return Row({Column({modal.Growing(), totals}).Share(1),
              Column({kForm.Cell("Controle do Fisco", barcode),
                      kForm.Cell("Chave de acesso", Label(FormatarChaveAcesso(key), Arial(10).Bold(), kCenter)),
                      kForm.Cell(ManifestDenied(manifest) ? "Protocolo de denegação de uso"
                                                          : "Protocolo de autorização de uso",
                                 Protocolo(manifest, printer)),
                      Label(kConsultation, Arial(9).Bold(), kCenter).Padded(kForm.padding).Framed()})
                  .Share(1.35)});
}

// Band 3: the road

/// Has room for four lines, as the road band's least height expects.
Block RoadList(const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows) {
  const RuledForm& form = kRoadForm;
  const double four_lines =
      form.padding.top + form.caption.LineHeight() + 4 * form.value.LineHeight() + form.padding.bottom;
  return form.Table(columns, rows).LeastHeight(four_lines);
}

Block Rodo(const TMDFe& manifest) {
  if (manifest.Ide.modal != moRodoviario) return {};
  const Trodo& road = manifest.rodo;
  const Block vehicles = RoadList({{"Placa"}, {"RNTRC", 0.8}}, Zipped(PlateLines(road), RntrcLines(manifest)));
  const Block drivers =
      RoadList({{"CPF", 0.8}, {"Nome", 2}}, RowsOf(road.veicTracao.condutor, [](const TcondutorCollectionItem& driver) {
                 return TableRow{FormatarCPF(driver.CPF), driver.xNome};
               }));
  const Block vouchers =
      RoadList({{"Responsável CNPJ"}, {"Fornecedor CNPJ"}, {"N. Comprovante", 0.9}},
               RowsOf(TollVouchers(road), [](const TdispCollectionItem& voucher) {
                 // Since layout 3.00 the payer may be a person.
                 return TableRow{FormatarCNPJouCPF(voucher.CNPJPg), FormatarCNPJ(voucher.CNPJForn), voucher.nCompra};
               }));
  const Block insurances = RoadList({{"Nome da Seguradora", 1.6}, {"Número da Apólice"}},
                                    RowsOf(manifest.seg, [](const TSegCollectionItem& seg) {
                                      return TableRow{seg.xSeg, seg.nApol};
                                    }));
  return Column({Row({Section("Veículo", {vehicles}), Section("Condutor", {drivers}).Share(1.25)}),
                 Section("Vale Pedágio", {vouchers}), Section(InsuranceCaption(manifest), {insurances}).Growing()})
      .LeastHeight(kLeastRoadHeight);
}

// Band 5: the waterway, on every page

Block Aquav(const TMDFe& manifest) {
  if (manifest.Ide.modal != moAquaviario) return {};
  const Taquav& water = manifest.aquav;
  const Block loading = kListForm.Table({{"Código", 0.35}, {"Nome do Terminal de Carregamento"}},
                                        RowsOf(water.infTermCarreg, [](const TinfTermCarregCollectionItem& terminal) {
                                          return TableRow{terminal.cTermCarreg, terminal.xTermCarreg};
                                        }));
  const Block unloading =
      kListForm.Table({{"Código", 0.35}, {"Nome do Terminal de Descarregamento"}},
                      RowsOf(water.infTermDescarreg, [](const TinfTermDescarregCollectionItem& terminal) {
                        return TableRow{terminal.cTermDescarreg, terminal.xTermDescarreg};
                      }));
  return Column({Row({kForm.Cell("Código da Embarcação", water.cEmbar).Share(0.5),
                      kForm.Cell("Nome da Embarcação", water.xEmbar)}),
                 Row({loading, unloading}).Growing()})
      .LeastHeight(kLeastWaterwayHeight);
}

// Band 7 and the list: the documents, by the municipality where they are unloaded

Block EntryLine(const DocumentEntry& entry, const Font& font) {
  return Row({Label(entry.type, font).Width(kTypeColumn), Label(entry.identification, font)});
}

Block DocumentosTitulos() {
  const auto group = [](const char* type) {
    return Row({Label(type, kForm.caption).Width(kTypeColumn),
                Label("CNPJ/CPF Emitente", kForm.caption).Width(kIssuerColumn),
                Label("Série/Nro. Documento", kForm.caption)});
  };
  return Column({Label("Relação dos Documentos Fiscais Eletrônicos", kForm.heading, kCenter), Space(2),
                 Row({group("Tp. Doc."), group("Tp Doc.")})})
      .Padded(kForm.padding)
      .Framed();
}

Block Itens(const TinfMunDescargaCollectionItem& town, const TMDFe& manifest, const TZUZeMDFeDAMDFeRL& printer) {
  const Font& font = kListForm.value;
  Blocks lines = {Label("Município de Descarregamento: " + town.xMunDescarga + " ", kForm.value)
                      .If(printer.ExibirMunicipioDescarregamento)};
  for (const auto& [left, right] : SideBySide(DocumentsOf(town, manifest))) {
    lines.push_back(Row({EntryLine(left, font), EntryLine(right, font)}));
  }
  // Sets the municipalities apart.
  lines.push_back(Space(font.LineHeight()));
  return Column(std::move(lines)).Padded({.left = kForm.padding.left, .top = 2, .right = kForm.padding.right});
}

// Band 9: the foot of the first page

Block Observacao(const TMDFe& manifest, const TZUZeMDFeDAMDFeRL& printer) {
  constexpr Font kWarning = Arial(27).Bold().Colored(kGrey);
  const auto [environment, outcome] = Notices(manifest, printer);
  std::string printed = "DATA / HORA DA IMPRESSÃO: " + MomentText(platform::Now());
  if (!printer.Usuario.empty()) printed += " - " + printer.Usuario;
  const Block remarks = Column({Label("Observação", kForm.caption), Notice(environment, kWarning),
                                Notice(outcome, kWarning), Memo(RemarksText(manifest, printer), kListForm.value)});
  return Column(
      {Space(4), remarks.Padded(kForm.padding).LeastHeight(70).Framed(), SystemLine(printed, printer.Sistema)});
}

}  // namespace

std::vector<Page> LayOutDamdfe(const TMDFe& manifest, const TZUZeMDFeDAMDFeRL& printer, const Sheet& sheet) {
  const Block identification = Identification(manifest, printer);
  const Block summary = DadosModal(manifest, printer);
  const Block road = Rodo(manifest);
  const Block waterway = Aquav(manifest);
  const Block titles = DocumentosTitulos().If(printer.ImprimeDadosExtras.contains(deRelacaoDFe));
  const Block remarks = Observacao(manifest, printer);

  return LayOut(sheet, [&](Flow& flow) {
    // The remarks stand at the foot of the first page as long as they leave it room for its own bands; longer ones
    // follow those bands and run on over the next pages.
    const double width = flow.Width();
    const double own_bands = DadosManifesto(identification, manifest, 1, 1).HeightAt(width) + summary.HeightAt(width) +
                             std::min(road.HeightAt(width), kLeastRoadHeight) +
                             std::min(waterway.HeightAt(width), kLeastWaterwayHeight);
    const bool at_foot = own_bands + remarks.HeightAt(width) <= flow.Height();
    // Once the list has begun, every page that it runs onto has its titles.
    bool listing = false;

    flow.header = [&] {
      return Column({DadosManifesto(identification, manifest, flow.PageNumber(), flow.PageCount()),
                     waterway.If(!flow.OnFirstPage()), titles.If(listing)});
    };
    flow.footer = [&] { return remarks.If(at_foot && flow.OnFirstPage()); };
    // The totals and the road data take room on the first page alone, however long their lists.
    flow.Add(summary);
    flow.AddSplitting(road);
    if (flow.OnFirstPage()) {
      if (flow.Fits(waterway)) {
        flow.Add(waterway);
      } else {
        flow.NewPage();
        flow.Room();  // Opens the page, whose header has the waterway, even when nothing follows.
      }
    }
    if (!at_foot) flow.AddSplitting(remarks);
    if (titles.Hidden()) return;
    listing = true;
    if (flow.Fits(titles)) {
      flow.Add(titles);
    } else {
      flow.NewPage();
      flow.Room();
    }
    for (const TinfMunDescargaCollectionItem& town : manifest.infDoc.infMunDescarga) {
      flow.AddSplitting(Itens(town, manifest, printer));
    }
  });
}

}  // namespace zarvo::reports::damdfe
