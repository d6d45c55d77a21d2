// The exports for the insurance, the main product and the totals of an MDF-e.

#include "dfe_api/mdfe/identifiers.h"
#include "dfe_api/mdfe/state.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

ZarvoText ZARVO_CALL MDFe_infSeg(const char* xrespSeg, const char* xxSeg, const char* xnApol, const char* xCNPJCPF,
                                 const char* xnAver) {
  return FillMDFe([&](TMDFe& mdfe) {
    // Resolved before emplace_back, so that a refused name does not leave a blank insurance in the
    // list.
    const TRspSegMDFe responsible = ZStrToTpRspSeguroMDFe(Text(xrespSeg));
    TSegCollectionItem& insurance = mdfe.seg.emplace_back();
    insurance.respSeg = responsible;
    insurance.xSeg = Text(xxSeg);
    insurance.nApol = Text(xnApol);
    // Hosts have only the one number, which stands for the party responsible and for the insurer alike.
    insurance.CNPJCPF = Text(xCNPJCPF);
    insurance.CNPJ = Text(xCNPJCPF);
    // A null or empty number adds no entry, so aver stays empty. Each call makes a new insurance,
    // so one made here has at most one number.
    if (Given(xnAver)) insurance.aver.push_back({Text(xnAver)});
  });
}

ZarvoText ZARVO_CALL MDFe_ProdPred(const char* xtpCarga, const char* xxProd, const char* xcEAN, const char* xNCM,
                                   const char* xinfLocalCarrega, const char* xinfLocalDescarrega) {
  return FillMDFe([&](TMDFe& mdfe) {
    TprodPred& product = mdfe.prodPred;
    // The first conversion of the call: an unlisted cargo type is refused before any field of the
    // product changes.
    product.tpCarga = Listed(kCarga)(Text(xtpCarga));
    product.xProd = Text(xxProd);
    product.cEAN = Text(xcEAN);
    product.NCM = Text(xNCM);
    // Without the argument the CEP of an earlier call stays; the same holds for the place of
    // unloading.
    if (Given(xinfLocalCarrega)) product.infLocalCarrega.CEP = Digits(xinfLocalCarrega, "xinfLocalCarrega");
    if (Given(xinfLocalDescarrega)) product.infLocalDescarrega.CEP = Digits(xinfLocalDescarrega, "xinfLocalDescarrega");
  });
}

ZarvoText ZARVO_CALL MDFe_tot(int32_t xqCTe, int32_t xqCT, int32_t xqNFe, int32_t xqNF, int32_t xqMDFe,
                              const char* xcUnid, ZarvoCurrency xvCarga, ZarvoCurrency xqCarga) {
  return FillMDFe([&](TMDFe& mdfe) {
    // The totals are the host's own figures and are not counted from the documents added. The new
    // value is built in full before it is assigned, so a refused unit keeps the earlier totals,
    // and an accepted call replaces all of them.
    mdfe.tot = {.qCTe = xqCTe,
                .qCT = xqCT,
                .qNFe = xqNFe,
                .qNF = xqNF,
                .qMDFe = xqMDFe,
                .vCarga = Money(xvCarga).ToDouble(),
                .cUnid = ZStrToUnidMed(Text(xcUnid)),
                .qCarga = Money(xqCarga).ToDouble()};
  });
}
