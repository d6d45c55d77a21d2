// The exports for the documents that travel with the cargo, and for their units and seals. These have no index: each
// joins the last item at every level above it.

#include <vector>

#include "abi/entries.h"
#include "base/list_index.h"
#include "dfe_api/cte/identifiers.h"
#include "dfe_api/cte/state.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

namespace {

using CargoUnits = std::vector<TinfUnidCargaCollectionItem>;

// The invoice that units and seals join is the one added last by CTe_InfNF. It is seen here as the
// common TCarriedDocument, so one set of helpers serves invoices and other documents alike.
// Electronic invoices from CTe_InfNFe lie in a list of their own, which the unit exports below do
// not reach.
TCarriedDocument& LastInvoice(TCTe& cte) { return LastOf(cte.infCTeNorm.infDoc.infNF); }
TCarriedDocument& LastOther(TCTe& cte) { return LastOf(cte.infCTeNorm.infDoc.infOutros); }
// Goes down two levels, to the last transport unit and then to the cargo units inside it. This is
// not the document's own infUnidCarga, which holds cargo units that travel in no transport unit.
CargoUnits& LoadOfLastUnit(TCarriedDocument& document) { return LastOf(document.infUnidTransp).infUnidCarga; }

// The new unit names no seals, so it starts without them; they come one by one through
// SealTransportUnit.
void AddTransportUnit(TCarriedDocument& document, const char* type, const char* id, ZarvoCurrency share) {
  document.infUnidTransp.push_back(
      {.tpUnidTransp = ZStrToTpUnidTransp(Text(type)), .idUnidTransp = Text(id), .qtdRat = Money(share).ToDouble()});
}

// Takes the list and not the document, because cargo units hang in two places: inside a transport
// unit, or straight below the document. The caller chooses which.
void AddCargoUnit(CargoUnits& units, const char* type, const char* id, ZarvoCurrency share) {
  units.push_back(
      {.tpUnidCarga = ZStrToTpUnidCarga(Text(type)), .idUnidCarga = Text(id), .qtdRat = Money(share).ToDouble()});
}

// The seal joins whichever transport unit is last at that moment, so a host must pass all seals of
// one unit before it adds the next.
void SealTransportUnit(TCarriedDocument& document, const char* seal) {
  LastOf(document.infUnidTransp).lacUnidTransp.push_back({Text(seal)});
}

void SealCargoUnit(CargoUnits& units, const char* seal) { LastOf(units).lacUnidCarga.push_back({Text(seal)}); }

}  // namespace

// Starts a new invoice, and with it a new target: transport units, cargo units and seals passed
// after this call belong to it, and an earlier invoice can receive no more through these exports.
ZarvoText ZARVO_CALL CTe_InfNF(const char* xnRoma, const char* xnPed, const char* xserie, const char* xnDoc,
                               const char* xdEmi, const char* xPIN, const char* xModelo, double xvBC, double xvICMS,
                               double xVBCST, double xvST, double xvProd, double xvNF, double xnPeso, int32_t xCFOP) {
  return FillCTe([&](TCTe& cte) {
    abi::AddEntry(cte.infCTeNorm.infDoc.infNF, [&](TInfNFCollectionItem& invoice) {
      invoice.nRoma = Text(xnRoma);
      // Hosts pass the enumerator's name, such as "moNFProdutor", not the number of the invoice
      // model.
      invoice.modelo = ZStrToModeloNF(Text(xModelo));
      invoice.nPed = Text(xnPed);
      invoice.serie = Text(xserie);
      invoice.nDoc = Text(xnDoc);
      invoice.dEmi = Moment(xdEmi, "xdEmi");
      invoice.vBC = abi::Amount(xvBC, "xvBC");
      invoice.vICMS = abi::Amount(xvICMS, "xvICMS");
      invoice.vBCST = abi::Amount(xVBCST, "xVBCST");
      invoice.vST = abi::Amount(xvST, "xvST");
      invoice.vProd = abi::Amount(xvProd, "xvProd");
      invoice.vNF = abi::Amount(xvNF, "xvNF");
      invoice.nCFOP = xCFOP;
      invoice.nPeso = abi::Amount(xnPeso, "xnPeso");
      invoice.PIN = Text(xPIN);
    });
  });
}

ZarvoText ZARVO_CALL CTe_InfNFe(const char* xChave, const char* xPIN) {
  return FillCTe([&](TCTe& cte) {
    TInfNFeCollectionItem& invoice = cte.infCTeNorm.infDoc.infNFe.emplace_back();
    invoice.chave = Text(xChave);
    invoice.PIN = Text(xPIN);
  });
}

ZarvoText ZARVO_CALL CTe_InfOutros(const char* xTpDocumento, const char* xDescOutros, const char* xnDoc,
                                   const char* xDataEmissao, const char* xDataPrevistaEntrega, ZarvoCurrency vDoc) {
  return FillCTe([&](TCTe& cte) {
    abi::AddEntry(cte.infCTeNorm.infDoc.infOutros, [&](TInfOutrosCollectionItem& document) {
      document.tpDoc = ZStrToTpDocumentoInfDoc(Text(xTpDocumento));
      document.descOutros = Text(xDescOutros);
      document.nDoc = Text(xnDoc);
      // Both dates are optional here: one not given leaves the new entry's own value. CTe_InfNF,
      // in contrast, converts its date unconditionally.
      if (Given(xDataEmissao)) document.dEmi = Moment(xDataEmissao, "xDataEmissao");
      if (Given(xDataPrevistaEntrega)) document.dPrev = Moment(xDataPrevistaEntrega, "xDataPrevistaEntrega");
      document.vDocFisc = Money(vDoc);
    });
  });
}

// The host passes the identifier before the type, and the helper takes the type first. Both are
// plain character pointers, so the compiler would not notice a swap; CTe_InfOutrosInfUnidTransp
// has the opposite order.
ZarvoText ZARVO_CALL CTe_infUnidTransp(const char* idUnidTransp, const char* xTpUnidTransp, ZarvoCurrency qtdRat) {
  return FillCTe([&](TCTe& cte) { AddTransportUnit(LastInvoice(cte), xTpUnidTransp, idUnidTransp, qtdRat); });
}

ZarvoText ZARVO_CALL CTe_infUnidTranspLacre(const char* nLacre) {
  return FillCTe([&](TCTe& cte) { SealTransportUnit(LastInvoice(cte), nLacre); });
}

// Needs an invoice and a transport unit below it. After CTe_InfNF and two calls of
// CTe_infUnidTransp, for units A and B, the cargo unit goes into B.
ZarvoText ZARVO_CALL CTe_infUnidTranspUnidadeCarga(const char* xIdUnidCarga, const char* xtpUnidCarga,
                                                   ZarvoCurrency qtdeRat) {
  return FillCTe(
      [&](TCTe& cte) { AddCargoUnit(LoadOfLastUnit(LastInvoice(cte)), xtpUnidCarga, xIdUnidCarga, qtdeRat); });
}

ZarvoText ZARVO_CALL CTe_infUnidTranspUnidadeCargaLacre(const char* xnLacre) {
  return FillCTe([&](TCTe& cte) { SealCargoUnit(LoadOfLastUnit(LastInvoice(cte)), xnLacre); });
}

// Adds the cargo unit straight below the invoice, so no transport unit is needed first.
ZarvoText ZARVO_CALL CTe_infUnidCarga(const char* idUnidCarga, const char* xTpUnidCarga, ZarvoCurrency qtdRat) {
  return FillCTe([&](TCTe& cte) { AddCargoUnit(LastInvoice(cte).infUnidCarga, xTpUnidCarga, idUnidCarga, qtdRat); });
}

// Seals the last cargo unit straight below the invoice, even when CTe_infUnidTranspUnidadeCarga
// has since added another one inside a transport unit.
ZarvoText ZARVO_CALL CTe_infUnidCargaLacre(const char* xnLacre) {
  return FillCTe([&](TCTe& cte) { SealCargoUnit(LastInvoice(cte).infUnidCarga, xnLacre); });
}

// The same steps as for invoices, but below the last entry of CTe_InfOutros. Invoices and other
// documents each have their own last item, so adding one kind does not move the target of the
// other.
ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTransp(const char* xTpunidTransporte, const char* xIdUnidTransp,
                                                ZarvoCurrency vqtdRat) {
  return FillCTe([&](TCTe& cte) { AddTransportUnit(LastOther(cte), xTpunidTransporte, xIdUnidTransp, vqtdRat); });
}

ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTranspLacre(const char* xnLacre) {
  return FillCTe([&](TCTe& cte) { SealTransportUnit(LastOther(cte), xnLacre); });
}

ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTranspInfUnidCarga(const char* xTipoUnidCarga, const char* xidUnidCarga,
                                                            ZarvoCurrency vqtdRat) {
  return FillCTe(
      [&](TCTe& cte) { AddCargoUnit(LoadOfLastUnit(LastOther(cte)), xTipoUnidCarga, xidUnidCarga, vqtdRat); });
}

// Three levels must exist already: the other document, its transport unit and the cargo unit in
// that.
ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTranspInfUnidCargaLacre(const char* xnLacre) {
  return FillCTe([&](TCTe& cte) { SealCargoUnit(LoadOfLastUnit(LastOther(cte)), xnLacre); });
}
