/*
 * Maps an event to and from XML with the same functions, since a Binder either reads or writes and
 * most calls serve both directions. Bind handles the head and then opens detEvento. For writing,
 * LayoutOf picks one function by event type; for reading, ReadAnyDetail runs a list of them over
 * the same element. The order of calls is the order of the elements written, and some calls also
 * need a field that an earlier one has bound.
 */
#include "nfe/events/event_xml.h"

#include <cstddef>

#include "base/text.h"
#include "dfe/events/event_head_xml.h"
#include "dfe/validation/ZUZeDFeUtil.h"

namespace zarvo::nfe {
namespace {

using xml::Binder;
using xml::WrittenAs;

constexpr std::size_t kMostItems = 990;
constexpr std::size_t kMostPayments = 100;

// InterestedParty sends this text and allows it 255 characters at most. It goes out with its
// accents, because accent removal is switched off while an event of that type is written.
constexpr std::string_view kCarrierPermission =
    "O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste evento "
    "a autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da NF-e";

constexpr xml::ListRule AtMost(std::size_t most) { return {.id = "#1", .most = most, .append = true}; }

// Fields that several details have

void BindAuthor(Binder& x, TDetEvento& det, TdfeTipoAutor written, std::string_view verAplic_id = "HP22") {
  x.Field("HP20", "cOrgaoAutor", det.cOrgaoAutor, tcInt, {1, 2}, kRequired);
  // Reading stores the author found, but writing sends `written`, so a layout can fix the author.
  // Substitution sends taEmpresaEmitente whatever det.tpAutor holds, while InterestedParty passes
  // det.tpAutor itself.
  x.Read("tpAutor", det.tpAutor, StrToTipoAutor);
  x.Write("HP21", "tpAutor", TipoAutorToStr(written), tcStr, {1, 1}, kRequired);
  x.Field(verAplic_id, "verAplic", det.verAplic, tcStr, {1, 20}, kRequired);
}

// For the layouts that have no tpAutor. The caller gives the id because cOrgaoAutor is P20 in some
// of them and HP20 in another.
void BindUntypedAuthor(Binder& x, TDetEvento& det, std::string_view id) {
  x.Field(id, "cOrgaoAutor", det.cOrgaoAutor, tcInt, {1, 2}, kRequired);
  x.Field("P21", "verAplic", det.verAplic, tcStr, {1, 20}, kRequired);
}

// Correction, cancellation and the recipient's statements

void CorrectionLetter(Binder& x, TDetEvento& det) {
  x.Field("HP20", "xCorrecao", det.xCorrecao, tcStr, {15, 1000}, kRequired);
  // Split into a write and a read, instead of one Field, because the value passes through
  // CondicaoDeUso in both directions.
  x.Write("HP20a", "xCondUso", CondicaoDeUso(det.xCondUso), tcStr, {1, 5000}, kRequired);
  if (x.Reading()) det.xCondUso = CondicaoDeUso(x.Text("xCondUso"));
}

// Used for writing only. On reading, Substitution picks up both of these fields.
void Cancellation(Binder& x, TDetEvento& det) {
  x.Field("HP20", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  x.Field("HP21", "xJust", det.xJust, tcStr, {15, 255}, kRequired);
}

void Substitution(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, taEmpresaEmitente);
  x.Field("HP23", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  x.Field("HP24", "xJust", det.xJust, tcStr, {15, 255}, kRequired);
  x.Field("HP25", "chNFeRef", det.chNFeRef, tcStr, {44, 44}, kRequired, "Chave do DFe");
  // The check follows the Field call, so it judges the key that has just been bound.
  if (!ValidarChave(det.chNFeRef)) x.Alert("HP31", "chNFeRef", "", "Chave de NF-e Refenciada inválida");
}

// Empty but needed: with a null function Bind would write no detEvento at all, and these events
// still need the group with its descEvento.
void Manifestation(Binder&, TDetEvento&) {}

// The reason may be left out here, while OperationNotDone, with the same field and length,
// requires it.
void OperationUnknown(Binder& x, TDetEvento& det) { x.Field("HP20", "xJust", det.xJust, tcStr, {15, 255}, kOptional); }

void OperationNotDone(Binder& x, TDetEvento& det) { x.Field("HP20", "xJust", det.xJust, tcStr, {15, 255}, kRequired); }

// EPEC

void BindRecipient(Binder& x, TDestinatario& dest) {
  x.Field("HP27", "UF", dest.UF, tcStr, {2, 2}, kRequired);
  // Either sign is enough. UF "EX" without an idEstrangeiro counts as foreign, and so does an
  // idEstrangeiro with another UF. UF has to be bound first, since this test uses it.
  const bool foreign = !dest.idEstrangeiro.empty() || dest.UF == "EX";
  if (x.When(foreign)) x.Field("HP30", "idEstrangeiro", dest.idEstrangeiro, tcStr, {5, 20}, kRequired);
  if (x.Reading()) {
    // Reading looks for the document number whatever the recipient is. Writing leaves it out for a
    // foreign recipient, who is identified by idEstrangeiro instead.
    x.CNPJCPF("HP28", "HP29", dest.CNPJCPF);
  } else if (!foreign) {
    WriteCNPJorCPF(x, "HP28", "HP29", CNPJCPFCharacters(dest.CNPJCPF));
  }
}

// Used by both EPEC forms. The caller's position, inside `dest` or after it, decides where the
// totals go.
void BindTotals(Binder& x, TDetEvento& det) {
  x.Field("HP32", "vNF", det.vNF, tcDe2, {1, 15}, kRequired, "Valor Total do DF-e");
  x.Field("HP33", "vICMS", det.vICMS, tcDe2, {1, 15}, kRequired, "Valor do ICMS");
}

void BindEpecNote(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, taEmpresaEmitente);
  // The state comes from cOrgaoAutor, so BindAuthor has to run before this line.
  BindMoment(x, "HP23", "dhEmi", det.dhEmi, CodigoUFparaUF(det.cOrgaoAutor), {1, 50}, kRequired);
  // ReadAnyDetail also runs this on events that have no tpNF, and the guard keeps an empty text
  // away from StrToTipoNFe.
  if (x.Writing() || !x.Text("tpNF").empty()) x.Field("HP24", "tpNF", det.tpNF, StrToTipoNFe, {1, 1}, kRequired);
  x.Field("HP25", "IE", det.IE, tcStr, {2, 14}, kRequired);
}

/// An NF-e has its totals inside `dest`.
void Epec(Binder& x, TDetEvento& det) {
  BindEpecNote(x, det);
  if (const auto group = x.Group("dest")) {
    BindRecipient(x, det.dest);
    x.Field("HP31", "IE", det.dest.IE, tcStr, {2, 14}, kOptional);
    // On reading, ConsumerEpec has run already and taken any totals found beside `dest`. Without
    // this guard, a `dest` that lacks them could overwrite those amounts.
    if (x.Writing() || x.Has("vNF") || x.Has("vICMS")) BindTotals(x, det);
    x.Field("HP34", "vST", det.vST, tcDe2, {1, 15}, kRequired, "Valor TOTAL Icms substituição Tributária");
  }
}

/// An NFC-e may have no recipient, so its totals come after `dest`.
void ConsumerEpec(Binder& x, TDetEvento& det) {
  BindEpecNote(x, det);
  // A recipient needs a UF and one of the two identifiers. UF "EX" with an idEstrangeiro
  // qualifies; UF "SP" with neither identifier does not, and then no `dest` is written.
  const bool identified = !det.dest.UF.empty() && !(det.dest.CNPJCPF.empty() && det.dest.idEstrangeiro.empty());
  if (const auto group = x.Group("dest", identified)) BindRecipient(x, det.dest);
  BindTotals(x, det);
}

// Extension of the tax suspension

void Extension(Binder& x, TDetEvento& det) {
  x.Field("HP20", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
  for (auto& item : x.List("itemPedido", det.itemPedido, AtMost(kMostItems))) {
    x.Read("numItem", item.numItem, tcInt);  // Some texts have it as a child.
    x.Attribute("numItem", item.numItem);
    x.Field("HP22", "qtdeItem", item.qtdeItem, tcDe2, {1, 15}, kRequired);
  }
}

// The identifier must have exactly 54 characters and the protocol exactly 15.
void ExtensionCancelled(Binder& x, TDetEvento& det) {
  x.Field("HP20", "idPedidoCancelado", det.idPedidoCancelado, tcStr, {54, 54}, kRequired);
  x.Field("HP21", "nProt", det.nProt, tcStr, {15, 15}, kRequired);
}

// Transport

void Delivery(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, taEmpresaEmitente);
  // Taken only after BindAuthor, because on reading cOrgaoAutor has no value from the text before
  // that. Both moments of the event use this state.
  const std::string UF = CodigoUFparaUF(det.cOrgaoAutor);
  BindMoment(x, "HP23", "dhEntrega", det.dhEntrega, UF, {25, 25}, kRequired, "Data de emissão");
  x.Field("HP24", "nDoc", det.nDoc, tcStr, {2, 20}, kRequired);
  x.Field("HP25", "xNome", det.xNome, tcStr, {2, 60}, kRequired);
  x.Field("HP26", "latGPS", det.latGPS, tcDe6, {1, 10}, kOptional);
  x.Field("HP27", "longGPS", det.longGPS, tcDe6, {1, 11}, kOptional);
  // A hash of 20 bytes takes 28 characters in Base64, seven groups of four, so the length here is
  // that of the encoded text.
  x.Field("HP28", "hashComprovante", det.hashComprovante, tcStr, {28, 28}, kRequired);
  BindMoment(x, "HP29", "dhHashComprovante", det.dhHashComprovante, UF, {25, 25}, kRequired, "Data de emissão");
}

// On reading, this also collects nProtEvento for the other cancellations, whose own functions are
// not in ReadAnyDetail.
void DeliveryCancelled(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, taEmpresaEmitente);
  x.Field("HP23", "nProtEvento", det.nProtEvento, tcStr, {15, 15}, kRequired);
}

void InterestedParty(Binder& x, TDetEvento& det) {
  // Passes the event's own author, so the one given is sent, unlike in the delivery events.
  BindAuthor(x, det, det.tpAutor);
  for (auto& party : x.List("autXML", det.autXML, AtMost(1))) {
    x.CNPJCPF("HP24", "HP25", party.CNPJCPF);
    // Reading takes the first party and stops, while writing goes through the list under its limit
    // of one.
    if (x.Reading()) break;
  }
  // The same guard as for tpNF: on reading, an event without this element keeps the value it has.
  if (x.Writing() || !x.Text("tpAutorizacao").empty()) {
    x.Field("HP27", "tpAutorizacao", det.tpAutorizacao, StrToAutorizacao, {1, 1}, kOptional);
  }
  // Tested after tpAutorizacao is bound. The fixed text is sent whatever det.xCondUso holds, and
  // for any other authorisation the element is left out. On reading, CorrectionLetter takes
  // xCondUso.
  if (det.tpAutorizacao == taPermite) x.Write("HP28", "xCondUso", kCarrierPermission, tcStr, {1, 255}, kRequired);
}

void FailedDelivery(Binder& x, TDetEvento& det) {
  BindUntypedAuthor(x, det, "P20");
  // The state is det.UF and not derived from cOrgaoAutor, which can be 92 here, an authority and
  // not a state. No element carries det.UF, so it must be set before writing.
  BindMoment(x, "P30", "dhTentativaEntrega", det.dhTentativaEntrega, det.UF, {1, 50}, kRequired);
  x.Field("P31", "nTentativa", det.nTentativa, tcInt, {3, 3}, kOptional);
  x.Field("P32", "tpMotivo", det.tpMotivo, StrTotpMotivo, {1, 1}, kRequired);
  // When writing, an explanation given with any reason but tmOutro is left out. The test needs
  // tpMotivo, so that is bound first.
  if (x.When(det.tpMotivo == tmOutro)) x.Field("P33", "xJustMotivo", det.xJustMotivo, tcStr, {25, 250}, kOptional);
  x.Field("P34", "latGPS", det.latGPS, tcDe6, {1, 10}, kOptional);
  x.Field("P35", "longGPS", det.longGPS, tcDe6, {1, 11}, kOptional);
  // The layout's length of 20 counts the bytes behind the Base64 text, so a good hash alerts; the alert stops nothing.
  x.Field("P36", "hashTentativaEntrega", det.hashTentativaEntrega, tcStr, {20, 20}, kRequired);
  BindMoment(x, "P37", "dhHashTentativaEntrega", det.dhHashTentativaEntrega, det.UF, {25, 25}, kOptional);
}

// Used for writing only. On reading, its fields come from functions that ReadAnyDetail runs for
// other events.
void FailedDeliveryCancelled(Binder& x, TDetEvento& det) {
  BindUntypedAuthor(x, det, "P20");
  x.Field("HP23", "nProtEvento", det.nProtEvento, tcStr, {15, 15}, kRequired);
}

// Financial reconciliation

void BindPayment(Binder& x, TdetPagCollectionItem& pag) {
  x.Field("P22", "indPag", pag.indPag, StrToIndicadorPagamento, {1, 1}, kOptional, "Indicador da forma de pagamento");
  x.Field("P23", "tPag", pag.tPag, StrToFormaPagamento, {2, 2}, kRequired, "Forma de Pagamento");
  x.Field("P24", "xPag", pag.xPag, tcStr, {2, 60}, kOptional, "Descrição da forma de Pagamento");
  x.Field("P25", "vPag", pag.vPag, tcDe2, {1, 15}, kRequired, "Valor do Pagamento");
  x.Field("P26", "dPag", pag.dPag, tcDat, {10, 10}, kRequired, "Data de pagamento do Documento de Arrecadação");
  // Either value opens this part, and then both are required. The three optional fields depend on
  // it too: a payment that has cAut but neither CNPJPag nor UFPag is written without its cAut.
  if (x.When(!pag.CNPJPag.empty() || !pag.UFPag.empty())) {
    x.Field("P28", "CNPJPag", pag.CNPJPag, tcStr, {14, 14}, kRequired, "CNPJ Transacional do Pagamento");
    x.Field("P29", "UFPag", pag.UFPag, tcStr, {2, 2}, kRequired,
            "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido");
    x.Field("P30", "CNPJIF", pag.CNPJIF, tcStr, {14, 14}, kOptional,
            "CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente.");
    x.Field("P31", "tBand", pag.tBand, StrToBandeiraCartao, {2, 2}, kOptional, "Bandeira da Operadora de Cartão");
    x.Field("P32", "cAut", pag.cAut, tcStr, {1, 128}, kOptional, "Número da Autorização");
  }
  // The same rule for the receiving side: one of the two given makes both required, and with
  // neither given both are left out.
  if (x.When(!pag.CNPJReceb.empty() || !pag.UFReceb.empty())) {
    x.Field("P28", "CNPJReceb", pag.CNPJReceb, tcStr, {14, 14}, kRequired, "CNPJ do beneficiário do pagamento");
    x.Field("P29", "UFReceb", pag.UFReceb, tcStr, {2, 2}, kRequired,
            "UF do CNPJ do estabelecimento beneficiário do pagamento.");
  }
}

void Reconciliation(Binder& x, TDetEvento& det) {
  x.Field("P20", "verAplic", det.verAplic, tcStr, {1, 20}, kRequired);
  for (auto& payment : x.List("detPag", det.detPag, {.append = true})) BindPayment(x, payment);
  // Counted after the loop, so with 101 payments all of them have been bound by the time the alert
  // is raised.
  if (det.detPag.size() > kMostPayments) {
    x.Alert("#1", "dePag", "", std::string(kOcorrenciasMaior) + std::to_string(kMostPayments));
  }
}

// Not part of ReadAnyDetail, because Reconciliation already reads verAplic and DeliveryCancelled
// reads nProtEvento.
void ReconciliationCancelled(Binder& x, TDetEvento& det) {
  x.Field("P22", "verAplic", det.verAplic, tcStr, {1, 20}, kRequired);
  x.Field("P23", "nProtEvento", det.nProtEvento, tcStr, {15, 15}, kRequired);
}

// Tax reform

void EventCancelled(Binder& x, TDetEvento& det) {
  BindUntypedAuthor(x, det, "HP20");
  x.Field("HP22", "tpEventoAut", det.tpEventoAut, tcStr, {6, 6}, kRequired);
  // Up to 255 characters are allowed here, while the other cancellations of an event ask for
  // exactly 15.
  x.Field("HP23", "nProtEvento", det.nProtEvento, tcStr, {15, 255}, kRequired);
}

void PaidInFull(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, det.tpAutor, "P22");
  // The value is fixed, so no field of the event feeds it.
  x.Write("P23", "indQuitacao", std::string_view("1"), tcStr, {1, 1}, kRequired);
}

void BindPresumedCredit(Binder& x, std::string_view tag, TgIBSgCBS& credit) {
  // The code decides alone. When writing with cpNenhum, the group is left out even if a rate or an
  // amount is set, so an item may carry gIBS, gCBS, both or neither.
  if (const auto group = x.Group(tag, credit.cCredPres != cpNenhum)) {
    x.Field("HP27", "cCredPres", credit.cCredPres, StrTocCredPres, {2, 2}, kRequired,
            "Código de Classificação do Crédito Presumido");
    x.Field("HP28", "pCredPres", credit.pCredPres, tcDe2, {1, 7}, kRequired);
    x.Field("HP29", "vCredPres", credit.vCredPres, tcDe2, {1, 15}, kRequired);
  }
}

void PresumedCredit(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, det.tpAutor, "P22");
  for (auto& item : x.List("gCredPres", det.gCredPres, AtMost(kMostItems))) {
    x.Attribute("nItem", item.nItem);
    x.Field("HP22", "vBC", item.vBC, tcDe2, {1, 15}, kRequired);
    // Each tax has its own code, so one group can be present without the other.
    BindPresumedCredit(x, "gIBS", item.gIBS);
    BindPresumedCredit(x, "gCBS", item.gCBS);
  }
}

// Serves the item lists of four events, which differ here only in the tag names for quantity and
// unit, such as qComb and uComb. A field added here appears in all four.
template <typename Stock>
void BindStockItem(Binder& x, StockItem<Stock>& item, std::string_view quantity_tag, std::string_view unit_tag) {
  x.Attribute("nItem", item.nItem);
  x.Field("HP25", "vIBS", item.vIBS, tcDe2, {1, 15}, kRequired);
  x.Field("HP26", "vCBS", item.vCBS, tcDe2, {1, 15}, kRequired);
  if (const auto group = x.Group("gControleEstoque")) {
    // Takes the members by position, so the stock type must have exactly two, quantity first and
    // unit second. They are references, so the binder works on the item itself.
    auto& [quantity, unit] = item.gControleEstoque;
    x.Field("HP28", quantity_tag, quantity, tcDe4, {1, 15}, kRequired);
    x.Field("HP29", unit_tag, unit, tcStr, {1, 6}, kRequired);
  }
}

void PersonalUse(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, det.tpAutor, "P22");
  for (auto& item : x.List("gConsumo", det.gConsumo, AtMost(kMostItems))) {
    BindStockItem(x, item, "qConsumo", "uConsumo");
    // Comes after the stock group, which BindStockItem has closed by then. The nItem inside is an
    // element about the referenced document and differs from the nItem attribute of the item.
    if (const auto group = x.Group("DFeReferenciado")) {
      x.Field("HP31", "chaveAcesso", item.DFeReferenciado.chaveAcesso, tcStr, {1, 44}, kRequired);
      x.Field("HP32", "nItem", item.DFeReferenciado.nItem, tcInt, {1, 3}, kRequired);
    }
  }
}

void LostInTransport(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, det.tpAutor, "P22");
  for (auto& item : x.List("gPerecimento", det.gPerecimento, AtMost(kMostItems))) {
    BindStockItem(x, item, "qPerecimento", "uPerecimento");
  }
}

void FixedAsset(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, det.tpAutor, "P22");
  for (auto& item : x.List("gImobilizacao", det.gImobilizacao, AtMost(kMostItems))) {
    BindStockItem(x, item, "qImobilizado", "uImobilizado");
  }
}

void FuelCredit(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, det.tpAutor, "P22");
  for (auto& item : x.List("gConsumoComb", det.gConsumoComb, AtMost(kMostItems))) {
    BindStockItem(x, item, "qComb", "uComb");
  }
}

// Does not use BindStockItem, since these items have no stock group and name their amounts
// vCredIBS and vCredCBS.
void GoodsCredit(Binder& x, TDetEvento& det) {
  BindAuthor(x, det, det.tpAutor, "P22");
  for (auto& item : x.List("gCredito", det.gCredito, AtMost(kMostItems))) {
    x.Attribute("nItem", item.nItem);
    x.Field("HP25", "vCredIBS", item.vCredIBS, tcDe2, {1, 15}, kRequired);
    x.Field("HP26", "vCredCBS", item.vCredCBS, tcDe2, {1, 15}, kRequired);
  }
}

/// What follows `descEvento`.
struct Layout {
  // Null for a type without a layout, and then Bind writes no detEvento.
  void (*bind)(Binder&, TDetEvento&) = nullptr;
  std::string_view descEvento_id = "HP19";
};

// Used only for writing. A new event type needs its case here, and also a place in ReadAnyDetail
// if it has fields that nothing there reads.
Layout LayoutOf(const TInfEvento& event) {
  switch (event.tpEvento) {
    case teCCe: return {CorrectionLetter};
    case teCancelamento: return {Cancellation};
    case teCancSubst: return {Substitution};
    case teManifDestConfirmacao:
    case teManifDestCiencia: return {Manifestation};
    case teManifDestDesconhecimento: return {OperationUnknown};
    case teManifDestOperNaoRealizada: return {OperationNotDone};
    // The model inside the access key decides where the totals go. 55 gives Epec; any other
    // result, such as 65 or what a key without a usable model yields, gives ConsumerEpec. The key
    // is reduced by KeyCharacters first.
    case teEPECNFe: return {ExtrairModeloChaveAcesso(KeyCharacters(event.chDFe)) == "55" ? Epec : ConsumerEpec};
    case tePedProrrog1:
    case tePedProrrog2: return {Extension};
    case teCanPedProrrog1:
    case teCanPedProrrog2: return {ExtensionCancelled};
    case teComprEntregaNFe: return {Delivery};
    case teCancComprEntregaNFe: return {DeliveryCancelled};
    case teAtorInteressadoNFe: return {InterestedParty};
    case teInsucessoEntregaNFe: return {FailedDelivery};
    case teCancInsucessoEntregaNFe: return {FailedDeliveryCancelled};
    case teConcFinanceira: return {Reconciliation, "P19"};
    case teCancConcFinanceira: return {ReconciliationCancelled, "P19"};
    case teCancGenerico: return {EventCancelled};
    case tePagIntegLibCredPresAdq: return {PaidInFull, "P19"};
    case teSolicApropCredPres: return {PresumedCredit, "P19"};
    case teDestItemConsPessoal: return {PersonalUse, "P19"};
    case tePerecPerdaRouboFurtoTranspContratAqu: return {LostInTransport, "P19"};
    case teImobilizacaoItem: return {FixedAsset, "P19"};
    case teSolicApropCredCombustivel: return {FuelCredit, "P19"};
    case teSolicApropCredBensServicos: return {GoodsCredit, "P19"};
    // Reached by types such as teImporALCZFM, whose null function keeps detEvento from being
    // written.
    default: return {};
  }
}

/// Reading does not go by the type, because the authority's own events use these fields too. Between them, these
/// layouts have every field but the tax reform's. Epec follows ConsumerEpec so that the totals inside `dest` win.
void ReadAnyDetail(Binder& x, TDetEvento& det) {
  // All of these run on the same element and the same det, so a shared tag such as nProt is read
  // more than once, with the same result. A function added here must cope with its tags being
  // absent, because it will run on events of every type.
  for (const auto bind : {CorrectionLetter, Substitution, ConsumerEpec, Epec, Extension, ExtensionCancelled, Delivery,
                          DeliveryCancelled, InterestedParty, FailedDelivery, Reconciliation}) {
    bind(x, det);
  }
}

}  // namespace

void Bind(Binder& x, TInfEvento& event, std::string_view version) {
  BindEventHead(x, event, kNFeEvents, {.issuer_may_be_person = !IsManifestation(event.tpEvento)});
  x.Field("HP16", "verEvento", WrittenAs(event.versaoEvento, version), tcStr, {1, 4}, kRequired);

  // Only writing looks at the type. Reading wraps ReadAnyDetail in a Layout, so both directions
  // share the code below.
  const Layout layout = x.Writing() ? LayoutOf(event) : Layout{ReadAnyDetail};
  if (const auto group = x.Group("detEvento", layout.bind != nullptr)) {
    TDetEvento& det = event.detEvento;
    x.Attribute("versao", WrittenAs(det.versao, version));
    // Reading fills det.descEvento with the text found, while writing sends what DescEvento()
    // gives for the event.
    x.Field(layout.descEvento_id, "descEvento", WrittenAs(det.descEvento, event.DescEvento()), tcStr, {4, 60},
            kRequired);
    // The pointer cannot be null here, because the group is opened for writing only when a
    // function was found, and reading has ReadAnyDetail.
    layout.bind(x, det);
  }
}

}  // namespace zarvo::nfe
