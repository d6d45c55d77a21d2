// What the current note comes to, and how it is billed and paid.
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "nfe_api/host_codes.h"
#include "nfe_api/library.h"

namespace zarvo::nfe_api {
namespace {

/// A host that takes cash may leave the amount of its one payment to the total.
void CompleteCashPayment(TNFe& note) {
  if (TheLibrary().Component().Configuracoes.Geral.VersaoDF != ve400 || note.pag.size() != 1) return;
  TpagCollectionItem& payment = note.pag.front();
  if (payment.vPag == 0 && payment.tPag == fpDinheiro) payment.vPag = note.Total.ICMSTot.vNF;
}

}  // namespace
}  // namespace zarvo::nfe_api

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

ZarvoFlag ZARVO_CALL TotalICMS(double vBC, double vICMS, double vBCST, double vST, double vProd, double vFrete,
                               double vSeg, double vDesc, double vII, double vIPI, double vPIS, double vCOFINS,
                               double vOutro, double vNF, double vTotTrib, double /*ignored16*/, double vFCPUFDest,
                               double vICMSUFDest, double vICMSUFRemet, double vIPIDevol, double qBCMonoRet,
                               double vICMSMonoRet) {
  return FieldExport([&](TNFe& note) {
    TICMSTot& total = note.Total.ICMSTot;
    total.vBC = Amount(vBC, "vBC");
    total.vICMS = Amount(vICMS, "vICMS");
    total.vBCST = Amount(vBCST, "vBCST");
    total.vST = Amount(vST, "vST");
    total.vProd = Amount(vProd, "vProd");
    total.vFrete = Amount(vFrete, "vFrete");
    total.vSeg = Amount(vSeg, "vSeg");
    total.vDesc = Amount(vDesc, "vDesc");
    total.vII = Amount(vII, "vII");
    total.vIPI = Amount(vIPI, "vIPI");
    total.vPIS = Amount(vPIS, "vPIS");
    total.vCOFINS = Amount(vCOFINS, "vCOFINS");
    total.vOutro = Amount(vOutro, "vOutro");
    total.vNF = Amount(vNF, "vNF");
    total.vTotTrib = Amount(vTotTrib, "vTotTrib");
    total.vFCPUFDest = Amount(vFCPUFDest, "vFCPUFDest");
    total.vICMSUFDest = Amount(vICMSUFDest, "vICMSUFDest");
    total.vICMSUFRemet = Amount(vICMSUFRemet, "vICMSUFRemet");
    total.vIPIDevol = Amount(vIPIDevol, "vIPIDevol");
    total.qBCMonoRet = Amount(qBCMonoRet, "qBCMonoRet");
    total.vICMSMonoRet = Amount(vICMSMonoRet, "vICMSMonoRet");
    CompleteCashPayment(note);
  });
}

ZarvoFlag ZARVO_CALL NFeRetTrib(double vBCIRRF, double vIRRF) {
  return FieldExport([&](TNFe& note) {
    note.Total.retTrib.vBCIRRF = Amount(vBCIRRF, "vBCIRRF");
    note.Total.retTrib.vIRRF = Amount(vIRRF, "vIRRF");
  });
}

ZarvoFlag ZARVO_CALL Fatura(const char* nFat, double vOrig, double vDesc, double vLiq) {
  return FieldExport([&](TNFe& note) {
    note.Cobr.Fat = {.nFat = Text(nFat),
                     .vOrig = Amount(vOrig, "vOrig"),
                     .vDesc = Amount(vDesc, "vDesc"),
                     .vLiq = Amount(vLiq, "vLiq")};
  });
}

ZarvoFlag ZARVO_CALL Duplicata(const char* nDup, const char* dVenc, double vDup) {
  return FieldExport([&](TNFe& note) {
    note.Cobr.Dup.push_back({.nDup = Text(nDup), .dVenc = Moment(dVenc, "dVenc"), .vDup = Amount(vDup, "vDup")});
  });
}

ZarvoFlag ZARVO_CALL Pagamento(const char* tPag, const char* /*ignored2*/, const char* tBand, const char* tpIntegra,
                               const char* /*ignored5*/, int32_t indPag, double vPag) {
  return FieldExport([&](TNFe& note) {
    TpagCollectionItem payment{.indPag = PaymentIndicator(indPag), .vPag = Amount(vPag, "vPag")};
    const auto field = [number = note.pag.size() + 1](std::string_view name) {
      return fmt::format("{} do pagamento {}", name, number);
    };
    SetCode(payment.tPag, field("tPag"), Text(tPag), kFormaPagamento);
    if (IsGiven(tBand) && IsGiven(tpIntegra)) {
      SetCode(payment.tBand, field("tBand"), Text(tBand), kHostCardBrand, kBandeiraCartao);
      SetCode(payment.tpIntegra, field("tpIntegra"), Text(tpIntegra), kTpIntegra);
    }
    note.pag.push_back(std::move(payment));
    note.pag.vTroco = 0;
  });
}

}  // extern "C"
