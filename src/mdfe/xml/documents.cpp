// The group `infDoc`: the documents carried, with their transport units and dangerous goods.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "dfe/validation/ZUZeDFeUtil.h"
#include "mdfe/xml/manifest_binder.h"

namespace zarvo::mdfe {
namespace {

// The limits hold for the list of one municipality, not for the manifest: two towns may carry
// 20,000 electronic documents each.
constexpr xml::ListRule kElectronicDocuments{.id = "#048", .most = 20'000};
constexpr xml::ListRule kPaperDocuments{.id = "#048", .most = 10'000};

// The same calls serve reading and writing: `Field` fills the member or writes it, by the
// direction of `x`. Their order is the order of the elements in the XML, so moving a call changes
// the document.
void BindCargoUnit(ManifestBinder& x, TinfUnidCargaCollectionItem& unit) {
  x.Field("#057", "tpUnidCarga", unit.tpUnidCarga, StrToUnidCarga, {1, 1}, kRequired, "Tipo de Unidade de Carga");
  x.Field("#058", "idUnidCarga", unit.idUnidCarga, tcStr, {1, 20}, kRequired, "Identificação da Unidade de Carga");
  x.Seals("lacUnidCarga", unit.lacUnidCarga, {"#059", "#060"});
  x.Field("#061", "qtdRat", unit.qtdRat, tcDe3, {1, 5}, kRequired, "Quantidade Rateada");
}

// Three levels deep: a document has transport units, each with its own seals and cargo units, and
// a cargo unit has seals again. All kinds of document share this, except manifests on the paper
// side, which do not exist.
void BindTransportUnits(ManifestBinder& x, std::vector<TinfUnidTranspCollectionItem>& units) {
  for (auto& unit : x.List("infUnidTransp", units, {.id = "#89", .most = kMostItems})) {
    x.Field("#052", "tpUnidTransp", unit.tpUnidTransp, StrToUnidTransp, {1, 1}, kRequired,
            "Tipo de Unidade de Transporte");
    x.Field("#053", "idUnidTransp", unit.idUnidTransp, tcStr, {1, 20}, kRequired,
            "Identificação da Unidade de Transporte");
    x.Seals("lacUnidTransp", unit.lacUnidTransp, {"#054", "#055"});
    for (auto& cargo : x.List("infUnidCarga", unit.infUnidCarga, {.id = "#056", .most = kMostItems})) {
      BindCargoUnit(x, cargo);
    }
    // Optional here, although a cargo unit must give the element of the same name.
    x.Field("#062", "qtdRat", unit.qtdRat, tcDe3, {1, 5}, kOptional, "Quantidade Rateada");
  }
}

// Reached through `BindLoad` alone, so documents on paper have no dangerous goods.
void BindDangerousGoods(ManifestBinder& x, std::vector<TPeriCollectionItem>& goods) {
  for (auto& peri : x.List("peri", goods, {.id = "#89", .most = kMostItems})) {
    x.Field("#90", "nONU", peri.nONU, tcStr, {1, 15}, kRequired, "Número ONU/UN");
    x.Field("#91", "xNomeAE", peri.xNomeAE, tcStr, {1, 150}, kOptional, "Nome apropriado para embarque do produto");
    x.Field("#92", "xClaRisco", peri.xClaRisco, tcStr, {1, 40}, kOptional, "Classe e Risco secundário");
    x.Field("#93", "grEmb", peri.grEmb, tcStr, {1, 6}, kOptional, "Grupo de Embalagem");
    // Kept as text, so that the quantity can stand with its unit.
    x.Field("#94", "qTotProd", peri.qTotProd, tcStr, {1, 20}, kRequired, "Quantidade total por produto");
    x.Field("#95", "qVolTipo", peri.qVolTipo, tcStr, {1, 60}, kOptional, "Quantidade e tipo de volumes");
  }
}

// Binds an access key of exactly 44 characters, the identity of every electronic document listed
// by a municipality.
void BindKey(ManifestBinder& x, std::string_view tag, std::string& key, std::string_view description) {
  const auto field = x.Field("#049", tag, xml::KeyOf(key), tcStr, {44, 44}, kRequired, description);
  // The check digit and the rest are judged on the key's own characters, and only in writing, so a
  // manifest with a wrong key can still be read. An empty key skips this check, since `kRequired`
  // already covers a missing value.
  if (const std::string characters = KeyCharacters(key); x.Writing() && !characters.empty()) {
    field.Check(ValidarChave(characters));
  }
}

// Either absent or exactly 36 characters long.
void BindSecondBarcode(ManifestBinder& x, std::string& barcode) {
  x.Field("#050", "SegCodBarra", barcode, tcStr, {36, 36}, kOptional, "Segundo código de barras");
}

/// What follows the identification of every electronic document.
template <typename Document>
void BindLoad(ManifestBinder& x, Document& document) {
  // The redelivery flag comes before the transport units and the dangerous goods after them. Both
  // depend on `In300`, which is why it is asked twice instead of once around the lot.
  if (x.In300())
    x.Field("#050", "indReentrega", document.indReentrega, tcStr, {1, 1}, kOptional, "Indicador de reentrega");
  BindTransportUnits(x, document.infUnidTransp);
  if (x.In300()) BindDangerousGoods(x, document.peri);
}

void BindPartialService(ManifestBinder& x, TinfCTeCollectionItem& cte) {
  TinfEntregaParcial& part = cte.infEntregaParcial;
  // One quantity is enough: a total of 10 with a partial of 0 still makes the group, and both
  // elements are then written.
  const bool has_quantity = part.qtdTotal != 0 || part.qtdParcial != 0;
  // The quantities alone do not suffice. A manifest of any other modal that holds them writes no
  // group.
  if (const auto group = x.Group("infEntregaParcial", x.MDFe.Ide.modal == moAereo && has_quantity)) {
    x.Field("#97", "qtdTotal", part.qtdTotal, tcDe4, {1, 15}, kRequired, "Quantidade Total");
    x.Field("#98", "qtdParcial", part.qtdParcial, tcDe4, {1, 15}, kRequired, "Quantidade Parcial");
  }
  // Only `tieSim` is written. Any other value leaves the element out instead of writing a "no".
  if (x.When(cte.indPrestacaoParcial == tieSim)) {
    x.Field("#", "indPrestacaoParcial", cte.indPrestacaoParcial, StrToTIndicadorEx, {1, 1}, kOptional);
  }
  for (auto& nfe : x.List("infNFePrestParcial", cte.infNFePrestParcial, {.id = "#059", .most = kMostItems})) {
    x.Field("#060", "chNFe", nfe.chNFe, tcStr, {44, 44}, kRequired, "Chave do DFe");
  }
}

// The overloads are told apart by the list's item type: this one takes the electronic documents,
// the next one those on paper.
void BindTransportDocuments(ManifestBinder& x, std::vector<TinfCTeCollectionItem>& documents) {
  for (auto& cte : x.List("infCTe", documents, kElectronicDocuments)) {
    BindKey(x, "chCTe", cte.chCTe, "Chave de acesso do CT-e referenciado");
    BindSecondBarcode(x, cte.SegCodBarra);
    BindLoad(x, cte);
    // Partial service belongs to the CT-e alone, so it stands here and not in `BindLoad`, which
    // NF-e and MDF-e share.
    if (x.In300()) BindPartialService(x, cte);
  }
}

// A paper document has no access key. Its number, series, subseries and date identify it, and of
// the load it has only the transport units.
void BindTransportDocuments(ManifestBinder& x, std::vector<TinfCTCollectionItem>& documents) {
  for (auto& ct : x.List("infCT", documents, kPaperDocuments)) {
    x.Field("#052", "nCT", ct.nCT, tcStr, {1, 20}, kRequired, "Número do CT");
    x.Field("#053", "serie", ct.serie, tcInt, {1, 3}, kRequired, "Série do Documento Fiscal");
    x.Field("#054", "subser", ct.subser, tcInt, {1, 2}, kRequired, "Subsérie do CT");
    x.Field("#055", "dEmi", ct.dEmi, tcDat, {10, 10}, kRequired, "Data de emissão");
    x.Field("#056", "vCarga", ct.vCarga, tcDe2, {1, 15}, kRequired, "Valor do documento");
    BindTransportUnits(x, ct.infUnidTransp);
  }
}

void BindInvoices(ManifestBinder& x, std::vector<TinfNFeCollectionItem>& invoices) {
  for (auto& nfe : x.List("infNFe", invoices, kElectronicDocuments)) {
    BindKey(x, "chNFe", nfe.chNFe, "Chave de acesso das NF-e referenciadas");
    BindSecondBarcode(x, nfe.SegCodBarra);
    BindLoad(x, nfe);
  }
}

void BindInvoices(ManifestBinder& x, std::vector<TinfNFCollectionItem>& invoices) {
  for (auto& nf : x.List("infNF", invoices, kPaperDocuments)) {
    x.Field("#061", "CNPJ", nf.CNPJ, tcStr, {14, 14}, kRequired, "CNPJ(MF)");
    x.Field("#062", "UF", nf.UF, tcStr, {2, 2}, kRequired, "Sigla da UF");
    // Writing and reading part ways here, because the element is text while the member is a
    // number.
    x.Write("#063", "nNF", nf.nNF, tcStr, {1, 20}, kRequired, "Numero do Documento Fiscal");
    // The layout allows a text here; one that the model cannot hold fails the reading.
    if (x.Reading()) nf.nNF = StrToInt(x.Text("nNF"));
    x.Field("#064", "serie", nf.serie, tcInt, {1, 3}, kRequired, "Série do Documento Fiscal");
    x.Field("#065", "dEmi", nf.dEmi, tcDat, {10, 10}, kRequired, "Data de emissão");
    x.Field("#066", "vNF", nf.vNF, tcDe2, {1, 15}, kRequired, "Valor do documento");
    x.Field("#067", "PIN", nf.PIN, tcInt, {2, 9}, kOptional, "PIN SUFRAMA");
    BindTransportUnits(x, nf.infUnidTransp);
  }
}

// Like the other electronic documents, but without a second barcode.
void BindManifests(ManifestBinder& x, std::vector<TinfMDFeTranspCollectionItem>& manifests) {
  for (auto& manifest : x.List("infMDFeTransp", manifests, kElectronicDocuments)) {
    BindKey(x, "chMDFe", manifest.chMDFe, "Chave de acesso do MDF-e referenciado");
    BindLoad(x, manifest);
  }
}

/// The documents of one kind, in every municipality, and what the alert that leaves them out calls them.
struct KindOfDocument {
  DocumentKind kind;
  // The element that the alert points to, the same name that the list of this kind is bound under.
  std::string_view tag;
  std::string_view name;
  // Tells whether one municipality holds a document of this kind. A plain function pointer lets
  // the table be `constexpr` and serve directly as the predicate in `AlertUnlisted`.
  bool (*given)(const TinfMunDescargaCollectionItem& town);
};

// Makes one function per list from a pointer to the member: `Given<&Town::infNFe>` is true for a
// town whose `infNFe` has an entry.
template <auto kList>
constexpr bool Given(const TinfMunDescargaCollectionItem& town) {
  return !(town.*kList).empty();
}

using Town = TinfMunDescargaCollectionItem;
/// In the order of `DocumentKind`.
constexpr KindOfDocument kKinds[] = {{DocumentKind::kCTe, "infCTe", "CT-e", Given<&Town::infCTe>},
                                     {DocumentKind::kCT, "infCT", "CT", Given<&Town::infCT>},
                                     {DocumentKind::kNFe, "infNFe", "NF-e", Given<&Town::infNFe>},
                                     {DocumentKind::kNF, "infNF", "NF", Given<&Town::infNF>},
                                     {DocumentKind::kMDFe, "infMDFeTransp", "MDF-e", Given<&Town::infMDFeTransp>}};

// The enumerator's value is the index, so a new kind needs its row at the same position. A row out
// of place would give a kind the name and the tag of another.
const KindOfDocument& Of(DocumentKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

/// Once for each kind of document that the host gave and the manifest does not list.
void AlertUnlisted(ManifestBinder& x, const TinfDoc& documents) {
  for (const KindOfDocument& kind : kKinds) {
    const std::string unlisted = x.Unlisted(kind.kind);
    // A kind that is ruled out but was not given stays silent. The question goes to all towns
    // together, so invoices in three of them make one alert, not three.
    if (!unlisted.empty() && std::ranges::any_of(documents.infMunDescarga, kind.given)) {
      x.Alert(kElectronicDocuments.id, kind.tag, "", "Grupo não gerado: " + unlisted);
    }
  }
}

}  // namespace

// Gives the reason why the manifest does not list this kind, worded for an alert, or an empty text
// when it does. The lists, `AlertUnlisted` and the counts in the totals all ask here, so a rule
// changed here holds for the three together. The tests run in order, and the first that applies
// supplies the reason.
std::string ManifestBinder::Unlisted(DocumentKind kind) const {
  using enum DocumentKind;
  const TIde& ide = MDFe.Ide;
  const std::string_view name = Of(kind).name;
  // The modal alone decides for manifests: the kind of issuer, later loading and the layout are
  // not looked at.
  if (kind == kMDFe) {
    return ide.modal == moAquaviario ? "" : fmt::format("apenas o modal aquaviário relaciona {}", name);
  }
  // Those loaded later are added by an event.
  if (ide.indCarregaPosterior == tiSim) return fmt::format("o MDF-e com carregamento posterior não relaciona {}", name);
  // A carrier lists the transport documents that it issued; everyone else lists the invoices.
  const bool of_transport = kind == kCTe || kind == kCT;
  // Both sides must agree. For `teTransportadora`, kCTe compares true with true and passes, while
  // kNFe compares false with true and is refused. For every other issuer it is the reverse.
  if (of_transport != (ide.tpEmit == teTransportadora)) {
    return fmt::format("o tipo de emitente {} não relaciona {}", TpEmitenteToStr(ide.tpEmit), name);
  }
  // Asked last, so a paper document that the issuer could not list anyway is refused for that
  // reason first. A carrier's CT passes here in layout 1.00 and is refused in 3.00.
  const bool on_paper = kind == kCT || kind == kNF;
  return on_paper && Layout300() ? fmt::format("o leiaute 3.00 não relaciona {}", name) : "";
}

void Bind(ManifestBinder& x, TinfDoc& documents) {
  using enum DocumentKind;
  // The answer depends on the kind and on the head of the manifest, not on the town, so every
  // municipality gets the same set of lists.
  const auto lists = [&x](DocumentKind kind) { return x.When(x.Unlisted(kind).empty()); };
  for (auto& town : x.List("infMunDescarga", documents.infMunDescarga, {.id = "#045", .most = 1000})) {
    x.Field("#046", "cMunDescarga", town.cMunDescarga, tcInt, {7, 7}, kRequired, "Código IBGE do município");
    // `Field` is told only the length, and seven digits may still name no municipality. The
    // element is bound before this check, so the alert does not hold it back.
    if (!ValidarMunicipio(town.cMunDescarga))
      x.Alert("#045", "cMunDescarga", "Código IBGE do município", kConteudoInvalido);
    x.Field("#046", "xMunDescarga", town.xMunDescarga, tcStr, {2, 60}, kRequired, "Nome do município");
    if (lists(kCTe)) BindTransportDocuments(x, town.infCTe);
    if (lists(kCT)) BindTransportDocuments(x, town.infCT);
    if (lists(kNFe)) BindInvoices(x, town.infNFe);
    if (lists(kNF)) BindInvoices(x, town.infNF);
    if (lists(kMDFe)) BindManifests(x, town.infMDFeTransp);
  }
  // Stands after the loop, because it looks across the lists of all towns at once.
  AlertUnlisted(x, documents);
}

}  // namespace zarvo::mdfe
