// The items of the current note, and their taxes.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/list_index.h"
#include "dfe/codes/states.h"
#include "nfe_api/host_codes.h"
#include "nfe_api/library.h"
#include "platform/locale.h"

namespace zarvo::nfe_api {
namespace {

/// Has `fill` fill the item numbered `nItem`. A number below the count of items is refused, so a host gives each item
/// its taxes before it adds the next.
template <typename Fill>
ZarvoFlag TaxExport(std::int32_t nItem, const Fill& fill) noexcept {
  return FieldExport([&](TNFe& note) {
    // With three items, number 2 is refused because 3 > 2, while 3 goes on to the search. Number 4
    // passes this test too, but is found only if the host gave that number to an item.
    if (std::ssize(note.Det) > nItem) return false;
    const auto item = std::ranges::find(note.Det, nItem, [](const TDetCollectionItem& det) { return det.Prod.nItem; });
    // Giving false answers 0 without touching the last error, so the message that a host then
    // reads may belong to an earlier failure.
    if (item == note.Det.end()) return false;
    fill(*item);
    return true;
  });
}

/// The name of an item's field, for SetCode.
std::string ItemField(std::string_view name, const TDetCollectionItem& item) {
  // The item's number in the name keeps the items apart in given_codes: a code stored for item 1
  // doesn't let a blank pass for item 2.
  return fmt::format("{} do item {}", name, item.Prod.nItem);
}

// The item that Produto added last, whatever number it bears. With no items the index is -1, and
// ItemAt has to deal with it.
TDetCollectionItem& LastItem(TNFe& note) { return ItemAt(note.Det, std::ssize(note.Det) - 1); }

/// Sets the CST or the CSOSN, as the issuer's regime, the goods and the model ask. Gives whether the item states the
/// tax that was retained once for the whole chain of a fuel.
bool SetIcmsSituation(TDetCollectionItem& item, const std::string& code) {
  // The choice rests on the issuer's CRT, the product's ANP code and the component's model, so
  // Emitente, Produto and Identificador must all have run before ICMS.
  const Library& library = TheLibrary();
  TICMS& icms = item.Imposto.ICMS;
  const bool single_phase = SameCode("61", code);

  // Issuers under the other regimes state a CSOSN. The exception is "61", which is stored as a CST
  // and skips the CSOSN table, whatever the goods are.
  if (!OneOf(library.Note().NFe.Emit.CRT, crtRegimeNormal, crtSimplesExcessoReceita)) {
    if (single_phase) {
      icms.CST = cst61;
    } else {
      SetCode(icms.CSOSN, ItemField("CSOSN", item), code, kCSOSNIcms);
    }
    return single_phase;
  }
  // A zero ANP code marks goods that are not fuel. The host's table comes before the layout's, so
  // "61" is stored as cst60 here, and the false result keeps the single-phase amounts out of the
  // item.
  if (item.Prod.comb.cProdANP == 0) {
    SetCode(icms.CST, ItemField("CST do ICMS", item), code, kHostIcmsSituation, kCSTIcms);
    return false;
  }
  // For a fuel on an NFC-e the host's code is not checked against a table: "61" gives cst61 and
  // anything else, even a blank, gives cst60. Both give true, so ICMS fills the retained amounts
  // in either case. The retained base is the product's total, not an argument.
  if (library.Component().Configuracoes.Geral.ModeloDF == moNFCe) {
    icms.CST = single_phase ? cst61 : cst60;
    icms.vBCSTRet = item.Prod.vProd;
    return true;
  }
  // On the other model a fuel gets cstRep60 for every code but "61", again without refusing any,
  // and only "61" brings the retained amounts.
  icms.CST = single_phase ? cst61 : cstRep60;
  return single_phase;
}

/// One argument feeds both modes, and each takes it only if it knows the code.
void SetBaseModes(TICMS& icms, std::int32_t mode) {
  // Unlike SetCode, this refuses nothing: a mode that a table doesn't list leaves that table's
  // field as it was, so one that neither lists changes nothing.
  const std::string code = std::to_string(mode);
  icms.modBC = Decode(code, kDeterminacaoBaseIcms).value_or(icms.modBC);
  icms.modBCST = Decode(code, kDeterminacaoBaseIcmsST).value_or(icms.modBCST);
}

}  // namespace
}  // namespace zarvo::nfe_api

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

// The product is built apart and joins the note only in the last step, so a refused code or amount
// leaves the list of items as it was.
ZarvoFlag ZARVO_CALL Produto(const char* cProd, const char* cEAN, const char* xProd, const char* NCM,
                             const char* /*ignored5*/, const char* EXTIPI, const char* uCom, const char* cEANTrib,
                             const char* uTrib, int32_t /*ignored10*/, int32_t /*ignored11*/, int32_t /*ignored12*/,
                             int32_t /*ignored13*/, int32_t /*ignored14*/, int32_t /*ignored15*/, const char* cBenef,
                             int32_t CFOP, int32_t indTot, int32_t nItem, double qCom, double vUnCom, double vProd,
                             double qTrib, double vUnTrib, double vFrete, double vSeg, double vDesc, double vOutro,
                             double pGLP, double pGNn, double pGNi, double vPart, const char* cProdANP,
                             const char* UFCons, const char* CODIF, const char* qTemp, const char* CEST,
                             const char* descANP, const char* UFOrig) {
  return FieldExport([&](TNFe& note) {
    TProd product;
    product.cProd = Text(cProd);
    product.cEAN = Text(cEAN);
    product.xProd = Text(xProd);
    product.NCM = Text(NCM);
    product.EXTIPI = Text(EXTIPI);
    product.uCom = Text(uCom);
    product.cEANTrib = Text(cEANTrib);
    product.uTrib = Text(uTrib);
    product.cBenef = Text(cBenef);
    product.CFOP = std::to_string(CFOP);
    SetCode(product.IndTot, "indTot", indTot, kIndicadorTotal);
    // The number is taken as the host gives it, and TaxExport later searches by it. Hosts should
    // count from 1 in the order of the calls: a first item numbered 0 could get no taxes, since 1
    // > 0 is refused.
    product.nItem = nItem;
    product.qCom = Amount(qCom, "qCom");
    // The two unit prices go through Finite, while the quantities and totals go through Amount.
    product.vUnCom = Finite(vUnCom, "vUnCom");
    product.vProd = Amount(vProd, "vProd");
    product.qTrib = Amount(qTrib, "qTrib");
    product.vUnTrib = Finite(vUnTrib, "vUnTrib");
    product.vFrete = Amount(vFrete, "vFrete");
    product.vSeg = Amount(vSeg, "vSeg");
    product.vDesc = Amount(vDesc, "vDesc");
    product.vOutro = Amount(vOutro, "vOutro");
    product.CEST = Text(CEST);

    // Without an ANP code the other fuel arguments are neither checked nor stored. This block also
    // decides how SetIcmsSituation treats the item, since it looks at cProdANP.
    if (IsGiven(cProdANP)) {
      TComb& fuel = product.comb;
      fuel.cProdANP = Number(cProdANP, "cProdANP");
      fuel.descANP = Text(descANP);
      fuel.pGLP = Amount(pGLP, "pGLP");
      fuel.pGNn = Amount(pGNn, "pGNn");
      fuel.pGNi = Amount(pGNi, "pGNi");
      fuel.vPart = Amount(vPart, "vPart");
      fuel.UFcons = State(UFCons);
      fuel.CODIF = Text(CODIF);
      if (IsGiven(qTemp)) fuel.qTemp = TextAmount(qTemp, "qTemp");
      // The host can name just one state of origin, so the single entry is national and takes the
      // whole 100 percent.
      if (IsGiven(UFOrig)) {
        fuel.origComb.push_back({.indImport = iiNacional, .cUFOrig = UFtoCUF(State(UFOrig)), .pOrig = 100});
      }
    }
    note.Det.push_back({.Prod = std::move(product)});
  });
}

// There is no item number among the arguments used, so the export details go to the newest item:
// call it after that item's Produto and before the next one. Each call adds an entry.
ZarvoFlag ZARVO_CALL NFeDetExport(int32_t /*ignored1*/, double qExport, int32_t /*ignored3*/, int32_t /*ignored4*/,
                                  const char* chNFe, const char* nDraw, const char* nRE) {
  return FieldExport([&](TNFe& note) {
    LastItem(note).Prod.detExport.push_back(
        {.nDraw = Text(nDraw), .nRE = Text(nRE), .chNFe = Text(chNFe), .qExport = Amount(qExport, "qExport")});
  });
}

ZarvoFlag ZARVO_CALL ICMS(const char* orig, const char* CST, int32_t /*ignored3*/, int32_t nItem, int32_t modBC,
                          int32_t /*ignored6*/, int32_t motDesICMS, double pRedBC, double vBC, double pICMS,
                          double vICMS, double pMVAST, double pRedBCST, double vBCST, double pICMSST, double vICMSST,
                          double /*ignored17*/, double /*ignored18*/, double /*ignored19*/, double /*ignored20*/,
                          double /*ignored21*/, double pCredSN, double vCredICMSSN, double /*ignored24*/,
                          double /*ignored25*/, double /*ignored26*/, double /*ignored27*/, double vTotTrib,
                          double adRemICMSRet, double vICMSMonoRet) {
  return TaxExport(nItem, [&](TDetCollectionItem& item) {
    TICMS& icms = item.Imposto.ICMS;
    // The situation comes first, so a code that SetCode refuses leaves the item's taxes untouched.
    // The single-phase quantity is the product's taxable quantity from Produto; when the result is
    // false, the two single-phase arguments are not even checked.
    if (SetIcmsSituation(item, Text(CST))) {
      icms.qBCMonoRet = item.Prod.qTrib;
      icms.adRemICMSRet = Amount(adRemICMSRet, "adRemICMSRet");
      icms.vICMSMonoRet = Amount(vICMSMonoRet, "vICMSMonoRet");
    }
    SetCode(icms.orig, ItemField("orig", item), Text(orig), kOrigemMercadoria);
    SetBaseModes(icms, modBC);
    icms.pRedBC = Amount(pRedBC, "pRedBC");
    icms.vBC = Amount(vBC, "vBC");
    icms.pICMS = Amount(pICMS, "pICMS");
    icms.vICMS = Amount(vICMS, "vICMS");
    icms.pMVAST = Amount(pMVAST, "pMVAST");
    icms.pRedBCST = Amount(pRedBCST, "pRedBCST");
    icms.vBCST = Amount(vBCST, "vBCST");
    icms.pICMSST = Amount(pICMSST, "pICMSST");
    icms.vICMSST = Amount(vICMSST, "vICMSST");
    icms.pCredSN = Amount(pCredSN, "pCredSN");
    icms.vCredICMSSN = Amount(vCredICMSSN, "vCredICMSSN");
    item.Imposto.vTotTrib = Amount(vTotTrib, "vTotTrib");
    // Zero or less means that no reason was given, and an earlier one then stays.
    if (motDesICMS > 0) SetCode(icms.motDesICMS, "motDesICMS", motDesICMS, kMotivoDesoneracaoICMS);
  });
}

ZarvoFlag ZARVO_CALL ICMSUFDest(double vBCUFDest, double pFCPUFDest, double pICMSUFDest, double pICMSInter,
                                double pICMSInterPart, double vFCPUFDest, double vICMSUFDest, double vICMSUFRemet) {
  return FieldExport([&](TNFe& note) {
    // With an issuer in SP, a recipient in RJ qualifies, while one in SP or in EX, which stands
    // for abroad, doesn't. Emitente, Destinatario and Identificador must have been called by now,
    // as the states and indFinal come from them.
    const bool to_another_state = !OneOf(note.Dest.EnderDest.UF, note.Emit.EnderEmit.UF, "EX");
    // A sale to which the sharing doesn't apply is no failure: the host gets 1 and the amounts are
    // dropped.
    if (!to_another_state || note.Ide.indFinal != cfConsumidorFinal) return;

    // As in NFeDetExport, the target is the newest item, so call it before the next Produto.
    TICMSUFDest& share = LastItem(note).Imposto.ICMSUFDest;
    share.vBCUFDest = Amount(vBCUFDest, "vBCUFDest");
    share.pFCPUFDest = Amount(pFCPUFDest, "pFCPUFDest");
    share.pICMSUFDest = Amount(pICMSUFDest, "pICMSUFDest");
    share.pICMSInter = Amount(pICMSInter, "pICMSInter");
    share.pICMSInterPart = Amount(pICMSInterPart, "pICMSInterPart");
    share.vFCPUFDest = Amount(vFCPUFDest, "vFCPUFDest");
    share.vICMSUFDest = Amount(vICMSUFDest, "vICMSUFDest");
    share.vICMSUFRemet = Amount(vICMSUFRemet, "vICMSUFRemet");
  });
}

ZarvoFlag ZARVO_CALL PIS(int32_t nItem, const char* CST, double vBC, double pPIS, double vPIS, double qBCProd,
                         double vAliqProd) {
  return TaxExport(nItem, [&](TDetCollectionItem& item) {
    TPIS& tax = item.Imposto.PIS;
    // The CST is settled before the amounts, so a refused one changes nothing. A blank is accepted
    // only if an earlier call gave this item its PIS code.
    SetCode(tax.CST, ItemField("CST do PIS", item), Text(CST), kCSTPis);
    tax.vBC = Amount(vBC, "vBC");
    tax.pPIS = Amount(pPIS, "pPIS");
    tax.vPIS = Amount(vPIS, "vPIS");
    tax.qBCProd = Amount(qBCProd, "qBCProd");
    tax.vAliqProd = Amount(vAliqProd, "vAliqProd");
  });
}

ZarvoFlag ZARVO_CALL PISST(int32_t nItem, double vBC, double pPIS, double vPIS, double qBCProd, double vAliqProd) {
  return TaxExport(nItem, [&](TDetCollectionItem& item) {
    // The group is replaced as a whole once all five amounts have passed, so a bad one leaves the
    // former group intact.
    item.Imposto.PISST = {.vBc = Amount(vBC, "vBC"),
                          .pPis = Amount(pPIS, "pPIS"),
                          .qBCProd = Amount(qBCProd, "qBCProd"),
                          .vAliqProd = Amount(vAliqProd, "vAliqProd"),
                          .vPIS = Amount(vPIS, "vPIS")};
  });
}

ZarvoFlag ZARVO_CALL COFINS(int32_t nItem, const char* CST, double vBC, double pCOFINS, double vCOFINS, double qBCProd,
                            double vAliqProd, double vBCProd) {
  return TaxExport(nItem, [&](TDetCollectionItem& item) {
    TCOFINS& tax = item.Imposto.COFINS;
    // COFINS codes are remembered under a name of their own, so having given the PIS code doesn't
    // let a blank pass here.
    SetCode(tax.CST, ItemField("CST da COFINS", item), Text(CST), kCSTCofins);
    tax.vBC = Amount(vBC, "vBC");
    tax.pCOFINS = Amount(pCOFINS, "pCOFINS");
    tax.vCOFINS = Amount(vCOFINS, "vCOFINS");
    tax.qBCProd = Amount(qBCProd, "qBCProd");
    tax.vAliqProd = Amount(vAliqProd, "vAliqProd");
    tax.vBCProd = Amount(vBCProd, "vBCProd");
  });
}

ZarvoFlag ZARVO_CALL COFINSST(int32_t nItem, double vBC, double pCOFINS, double vCOFINS, double qBCProd,
                              double vAliqProd) {
  return TaxExport(nItem, [&](TDetCollectionItem& item) {
    // Replaced in one step, as in PISST, unlike COFINS, which stores its amounts one after
    // another.
    item.Imposto.COFINSST = {.vBC = Amount(vBC, "vBC"),
                             .pCOFINS = Amount(pCOFINS, "pCOFINS"),
                             .qBCProd = Amount(qBCProd, "qBCProd"),
                             .vAliqProd = Amount(vAliqProd, "vAliqProd"),
                             .vCOFINS = Amount(vCOFINS, "vCOFINS")};
  });
}

// Success is -1 here, not 1, and both a missing item and a raised failure give 0. The item is
// chosen by the rules of TaxExport.
int32_t ZARVO_CALL ImpostoDevol(int32_t nItem, double vIPIDevol, double pDevol) {
  return AllBits(TaxExport(nItem, [&](TDetCollectionItem& item) {
    item.vIPIDevol = Amount(vIPIDevol, "vIPIDevol");
    item.pDevol = Amount(pDevol, "pDevol");
  }));
}

}  // extern "C"
