// The exports for the documents whose cargo an MDF-e carries. Each joins the last municipality of unloading.

#include "abi/entries.h"
#include "base/list_index.h"
#include "dfe_api/mdfe/state.h"
#include "platform/locale.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

namespace {

// Looked up again on each call, because adding a municipality can move the list's elements and
// leave an old reference dangling.
TinfMunDescargaCollectionItem& LastUnloading(TMDFe& mdfe) { return LastOf(mdfe.infDoc.infMunDescarga); }

}  // namespace

// Call this before the documents that belong to it. Municipality A, CT-e 1, municipality B, CT-e 2
// puts 1 under A and 2 under B, and a later document can no longer join A.
ZarvoText ZARVO_CALL MDFe_infMunDescarga(int32_t xcMunDescarga, const char* xxMunDescarga) {
  return FillMDFe([&](TMDFe& mdfe) {
    mdfe.infDoc.infMunDescarga.push_back({.cMunDescarga = xcMunDescarga, .xMunDescarga = Text(xxMunDescarga)});
  });
}

ZarvoText ZARVO_CALL MDFe_infCTe(const char* xchCTe, const char* xSegCodBarra, const char* xindReentrega) {
  return FillMDFe([&](TMDFe& mdfe) {
    // The key is stored as text, with no comparison with those already in the list, so a repeated
    // call adds it twice.
    LastUnloading(mdfe).infCTe.push_back(
        {.chCTe = Text(xchCTe), .SegCodBarra = Text(xSegCodBarra), .indReentrega = Text(xindReentrega)});
  });
}

ZarvoText ZARVO_CALL MDFe_infNFe(const char* xchNFe, const char* xSegCodBarra, const char* xindReentrega) {
  return FillMDFe([&](TMDFe& mdfe) {
    LastUnloading(mdfe).infNFe.push_back(
        {.chNFe = Text(xchNFe), .SegCodBarra = Text(xSegCodBarra), .indReentrega = Text(xindReentrega)});
  });
}

ZarvoText ZARVO_CALL MDFe_infCT(const char* xnCT, const char* xdEmi, int32_t xserie, int32_t xsubser, double xvCarga) {
  return FillMDFe([&](TMDFe& mdfe) {
    abi::AddEntry(LastUnloading(mdfe).infCT, [&](TinfCTCollectionItem& paper) {
      paper.nCT = Text(xnCT);
      // Read without a Given check, so a null or empty date also reaches Day, unlike the optional
      // dates of the CT-e exports.
      paper.dEmi = Day(xdEmi, "xdEmi");
      paper.serie = xserie;
      paper.subser = xsubser;
      // This value arrives as a double, while MDFe_infNF receives a ZarvoCurrency and converts it.
      paper.vCarga = abi::Finite(xvCarga, "xvCarga");
    });
  });
}

ZarvoText ZARVO_CALL MDFe_infNF(const char* xCNPJ, const char* dataEmissao, const char* xNF, const char* xPIN,
                                const char* xSerie, const char* xUF, ZarvoCurrency cVNF) {
  return FillMDFe([&](TMDFe& mdfe) {
    abi::AddEntry(LastUnloading(mdfe).infNF, [&](TinfNFCollectionItem& paper) {
      paper.CNPJ = Text(xCNPJ);
      paper.dEmi = Moment(dataEmissao, "dataEmissao");
      // Number, PIN and series come as text and are converted with their argument names; none is
      // skipped when empty.
      paper.nNF = Number(xNF, "xNF");
      paper.PIN = Number(xPIN, "xPIN");
      paper.serie = Number(xSerie, "xSerie");
      paper.UF = State(xUF);
      paper.vNF = Money(cVNF).ToDouble();
    });
  });
}
