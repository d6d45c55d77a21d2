// The exports for the toll vouchers of an MDF-e and the payment of its freight. Their codes are the layout's, and
// one that is not listed is refused.

#include "abi/entries.h"
#include "base/list_index.h"
#include "dfe_api/mdfe/state.h"
#include "platform/locale.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

namespace {

// The payment that `MDFe_InfBanc`, `MDFe_Comp` and `MDFe_InfPrazo` write to. They carry no index,
// so a host calls `MDFe_InfPag` first and gives all details of that payment before it adds the
// next.
TinfPagCollectionItem& LastPayment(TMDFe& mdfe) { return LastOf(mdfe.rodo.infANTT.infPag); }

}  // namespace

// Starts the whole group afresh, the payments as well as the vouchers, so it has to come before
// `MDFe_Disp` and `MDFe_InfPag`; called after them, it discards what they added.
ZarvoText ZARVO_CALL MDFe_ValePed(const char* xcategCombVeic) {
  return FillMDFe([&](TMDFe& mdfe) {
    TinfANTT& antt = mdfe.rodo.infANTT;
    antt.valePed.disp.clear();
    antt.infPag.clear();
    // The lists are already empty when the code is looked up, so a refused code still leaves them
    // cleared. An argument that is not given leaves the category as it was.
    if (Given(xcategCombVeic)) antt.valePed.categCombVeic = Listed(kCategCombVeic)(Text(xcategCombVeic));
  });
}

ZarvoText ZARVO_CALL MDFe_Disp(const char* xcNPJForn, const char* xcNPJPg, const char* xnCompra, const char* xtpValePed,
                               const char* xvValePed) {
  return FillMDFe([&](TMDFe& mdfe) {
    abi::AddEntry(mdfe.rodo.infANTT.valePed.disp, [&](TdispCollectionItem& voucher) {
      voucher.CNPJForn = Text(xcNPJForn);
      voucher.CNPJPg = Text(xcNPJPg);
      voucher.nCompra = Text(xnCompra);
      voucher.vValePed = TextAmount(xvValePed, "xvValePed").ToDouble();
      // Looked up only when given; otherwise the new voucher keeps the default of its type.
      if (Given(xtpValePed)) voucher.tpValePed = Listed(kTpValePed)(Text(xtpValePed));
    });
  });
}

ZarvoText ZARVO_CALL MDFe_InfPag(const char* xxNome, const char* xCNPJCPF, const char* xidEstrangeiro,
                                 const char* xvContrato, const char* xindAltoDesemp, const char* xindPag,
                                 const char* xvAdiant) {
  return FillMDFe([&](TMDFe& mdfe) {
    abi::AddEntry(mdfe.rodo.infANTT.infPag, [&](TinfPagCollectionItem& payment) {
      payment.xNome = Text(xxNome);
      payment.CNPJCPF = Text(xCNPJCPF);
      payment.idEstrangeiro = Text(xidEstrangeiro);
      payment.vContrato = TextAmount(xvContrato, "xvContrato").ToDouble();
      // Looked up without a test for `Given`, as is `indPag` below, so a blank text passes only if
      // the list itself has an entry for it.
      payment.indAltoDesemp = Listed(kIndAltoDesemp)(Text(xindAltoDesemp));
      payment.indPag = Listed(kIndPag)(Text(xindPag));
      payment.vAdiant = TextAmount(xvAdiant, "xvAdiant").ToDouble();
    });
  });
}

ZarvoText ZARVO_CALL MDFe_InfBanc(const char* xCNPJIPEF, const char* xPIX, const char* xcodBanco,
                                  const char* xcodAgencia) {
  return FillMDFe([&](TMDFe& mdfe) {
    // Replaces the bank details of the last payment as a whole, where `MDFe_Comp` and
    // `MDFe_InfPrazo` add to a list.
    LastPayment(mdfe).infBanc = {
        .codBanco = Text(xcodBanco), .codAgencia = Text(xcodAgencia), .CNPJIPEF = Text(xCNPJIPEF), .PIX = Text(xPIX)};
  });
}

ZarvoText ZARVO_CALL MDFe_Comp(const char* xtpComp, const char* xvComp, const char* xxComp) {
  return FillMDFe([&](TMDFe& mdfe) {
    // With the calls InfPag, Comp, Comp, InfPag, Comp, the first payment has two components and
    // the second has one.
    abi::AddEntry(LastPayment(mdfe).Comp, [&](TCompCollectionItem& component) {
      component.tpComp = Listed(kComp)(Text(xtpComp));
      component.vComp = TextAmount(xvComp, "xvComp").ToDouble();
      component.xComp = Text(xxComp);
    });
  });
}

ZarvoText ZARVO_CALL MDFe_InfPrazo(const char* xnParcela, const char* xdVenc, const char* xvParcela) {
  return FillMDFe([&](TMDFe& mdfe) {
    abi::AddEntry(LastPayment(mdfe).infPrazo, [&](TInfPrazoCollectionItem& instalment) {
      instalment.nParcela = Number(xnParcela, "xnParcela");
      instalment.dVenc = Day(xdVenc, "xdVenc");
      instalment.vParcela = TextAmount(xvParcela, "xvParcela").ToDouble();
    });
  });
}
