// The documents that travel with the cargo, `infDoc`, and the units in which their goods are loaded.
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kElectronicInvoices = "Informações da Nota Fiscal Eletrônica";
constexpr FieldSize kPinSize{2, 9};

// From layout 4.00 on the quantity has three decimals, before that two: 1.125 keeps its last digit
// only in the newer one. Cargo units and transport units share this field.
void BindApportioned(CTeBinder& x, double& qtdRat) {
  x.Field("#296", "qtdRat", qtdRat, x.Since(ve400) ? tcDe3 : tcDe2, {1, 5}, kOptional, "Quantidade Rateada");
}

// Cargo units occur at two levels, directly in a document and inside a transport unit, and both
// use this description.
void BindCargoUnits(CTeBinder& x, std::vector<TinfUnidCargaCollectionItem>& units) {
  for (auto& unit : x.List("infUnidCarga", units)) {
    x.Field("#292", "tpUnidCarga", unit.tpUnidCarga, StrToUnidCarga, {1, 1}, kRequired, "Tipo de Unidade de Carga");
    x.Field("#293", "idUnidCarga", unit.idUnidCarga, tcStr, {1, 20}, kRequired, "Identificação da Unidade de Carga");
    x.Seals("lacUnidCarga", unit.lacUnidCarga, "#295");
    BindApportioned(x, unit.qtdRat);
  }
}

// The common tail of the carried documents, which works on their base type TCarriedDocument. It
// has to be called after a document's own fields, because these elements close the group. Only the
// alert number of dPrev differs between the callers.
void BindDeliveryAndUnits(CTeBinder& x, std::string_view dPrev_id, TCarriedDocument& document) {
  x.Date(dPrev_id, "dPrev", document.dPrev, kOptional, kDeliveryDate);
  // The two lists do not exclude each other here: if a document has loose cargo units and
  // transport units, both are written, the cargo units first.
  BindCargoUnits(x, document.infUnidCarga);
  for (auto& unit : x.List("infUnidTransp", document.infUnidTransp)) {
    x.Field("#280", "tpUnidTransp", unit.tpUnidTransp, StrToUnidTransp, {1, 1}, kRequired,
            "Tipo de Unidade de Transporte");
    x.Field("#281", "idUnidTransp", unit.idUnidTransp, tcStr, {1, 20}, kRequired,
            "Identificação da Unidade de Transporte");
    x.Seals("lacUnidTransp", unit.lacUnidTransp, "#283");
    // These are the cargo units loaded in this transport unit, separate from those of the document
    // itself.
    BindCargoUnits(x, unit.infUnidCarga);
    BindApportioned(x, unit.qtdRat);
  }
}

void Bind(CTeBinder& x, TInfNFCollectionItem& invoice) {
  x.Field("#263", "nRoma", invoice.nRoma, tcStr, {1, 20}, kOptional, "Numero do Romaneio");
  x.Field("#264", "nPed", invoice.nPed, tcStr, {1, 20}, kOptional, "Numero do Pedido");
  x.Field("#265", "mod", invoice.modelo, StrToModeloNF, {2, 2}, kRequired, "Modelo do Documento Fiscal");
  x.Field("#266", "serie", invoice.serie, tcStr, {1, 3}, kRequired, kDocumentSeries);
  // Reduced to its digits, so "1.234" is written as "1234".
  x.Field("#267", "nDoc", DigitsOf(invoice.nDoc), tcStr, {1, 20}, kRequired, "Número da Nota Fiscal");
  x.Date("#268", "dEmi", invoice.dEmi, kRequired, kIssueDate);
  x.Money("#269", "vBC", invoice.vBC, kRequired, "Valor da BC do ICMS");
  x.Money("#270", "vICMS", invoice.vICMS, kRequired, "Valor do ICMS");
  x.Money("#271", "vBCST", invoice.vBCST, kRequired, "Valor da BC do ICMS ST");
  x.Money("#272", "vST", invoice.vST, kRequired, "Valor do ICMS Substituição Tributária");
  x.Money("#273", "vProd", invoice.vProd, kRequired, "Valor Total Bruto dos Produtos ou Serviços");
  x.Money("#274", "vNF", invoice.vNF, kRequired, "Valor Total do DF-e");
  x.Field("#275", "nCFOP", invoice.nCFOP, tcInt, {4, 4}, kRequired, "CFOP");
  x.Field("#276", "nPeso", invoice.nPeso, tcDe3, {1, 15}, kOptional, "Peso");
  x.Suframa("#277", "PIN", invoice.PIN, kPinSize);
  BindDeliveryAndUnits(x, "#278", invoice);
}

void Bind(CTeBinder& x, TInfOutrosCollectionItem& document) {
  x.Field("#320", "tpDoc", document.tpDoc, StrToTpDocumento, {2, 2}, kRequired, "Tipo de documento originário");
  x.Field("#321", "descOutros", document.descOutros, tcStr, {1, 100}, kOptional, "Descrição");
  // Unlike the number of an invoice, this one is not reduced to digits: letters and separators are
  // written as they stand.
  x.Field("#322", "nDoc", document.nDoc, tcStr, {1, 20}, kOptional, kDocumentNumber);
  x.Date("#323", "dEmi", document.dEmi, kOptional, kIssueDate);
  x.Money("#324", "vDocFisc", document.vDocFisc, kOptional, "Valor do documento");
  BindDeliveryAndUnits(x, "#325", document);
}

}  // namespace

// Used for the invoices of `infDoc` and open to other groups, so it enters the list itself and
// relies on nothing from TInfDoc.
void BindInvoices(CTeBinder& x, std::vector<TInfNFeCollectionItem>& invoices) {
  for (auto& invoice : x.List("infNFe", invoices, {"#297", 990, kElectronicInvoices})) {
    // The simplified form calls the key `chNFe`, the others `chave`. A reader does not have the
    // form in ModeloDF, so it looks into the invoice it has just entered: if `chave` has no text,
    // the key is taken from `chNFe`.
    const bool simplified = x.Reading() ? x.Text("chave").empty() : x.ModeloDF == moCTeSimp;
    x.Key("#298", simplified ? "chNFe" : "chave", invoice.chave, kRequired, kReferencedKey);
    x.Suframa("#299", "PIN", invoice.PIN, kPinSize);
    BindDeliveryAndUnits(x, "#300", invoice);
  }
}

void BindDocuments(CTeBinder& x, TInfDoc& documents) {
  // Has to name every list that is written below. A list missing here would be dropped whenever it
  // is the only one filled, because the group would not be entered. With all four empty, `infDoc`
  // is left out instead of being written without children.
  const bool none =
      documents.infNF.empty() && documents.infNFe.empty() && documents.infOutros.empty() && documents.infDCe.empty();
  // The condition matters for writing; when reading, the presence of the element decides, since
  // the lists may well be empty before it is read.
  const auto present = x.Group("infDoc", !none);
  if (!present) return;

  // The lists follow one another in the order of the layout, whichever of them are filled.
  for (auto& invoice : x.List("infNF", documents.infNF, {"#262", 990, "Informações da Nota Fiscal"})) Bind(x, invoice);
  BindInvoices(x, documents.infNFe);
  for (auto& other : x.List("infOutros", documents.infOutros, {"#319", 990, "informações dos demais documentos"}))
    Bind(x, other);
  // A declaration has its key and nothing else: no PIN, delivery date or units.
  for (auto& declaration : x.List("infDCe", documents.infDCe, {"#297", 990, kElectronicInvoices})) {
    x.Key("#298", "chave", declaration.chave, kRequired, kReferencedKey);
  }
}

}  // namespace zarvo::cte
