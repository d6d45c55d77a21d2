// The exports for the price, the taxes and the cargo of a CT-e.

#include "dfe_api/cte/identifiers.h"
#include "dfe_api/cte/state.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

namespace {

// Carries all five amounts whatever the situation; Fill and ChooseIcms decide which of them reach
// the document.
struct IcmsAmounts {
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  Currency vCred;
};

/// Gives a group those of the amounts that it has.
template <typename Group>
void Fill(Group& group, TCSTIcms situation, const IcmsAmounts& amounts) {
  // These four fields are required: a group without one of them does not compile.
  group.CST = situation;
  group.vBC = amounts.vBC;
  group.pICMS = amounts.pICMS;
  group.vICMS = amounts.vICMS;
  // Tested at compile time for each group type. A group that lacks pRedBC or vCred drops that
  // amount without an error, so renaming either field in a group would silently stop it from being
  // filled.
  if constexpr (requires { group.pRedBC; }) group.pRedBC = amounts.pRedBC;
  if constexpr (requires { group.vCred; }) group.vCred = amounts.vCred;
}

// A situation must be in this table to be accepted by ChooseIcms, and one added here without its
// own case there lands in ICMS45.
constexpr auto kSituationNames = Codes<TCSTIcms>("TCSTIcms", {{cst00, "cst00"},
                                                              {cst20, "cst20"},
                                                              {cst40, "cst40"},
                                                              {cst41, "cst41"},
                                                              {cst51, "cst51"},
                                                              {cst90, "cst90"},
                                                              {cstICMSSN, "cstICMSSN"}});

// The name is resolved before anything is written, so a refused one leaves icms untouched. After
// that only the group of the chosen situation is written; the others keep what they held, and
// SituTrib tells which one counts.
void ChooseIcms(TICMS& icms, std::string_view name, const IcmsAmounts& amounts) {
  const TCSTIcms situation = Listed(kSituationNames)(name);
  icms.SituTrib = situation;
  switch (situation) {
    case cst00: Fill(icms.ICMS00, cst00, amounts); break;
    case cst20: Fill(icms.ICMS20, cst20, amounts); break;
    case cst90: Fill(icms.ICMS90, cst90, amounts); break;
    // The amounts are not used for this situation; only the indicator is set.
    case cstICMSSN: icms.ICMSSN.indSN = 1; break;
    // Takes cst40, cst41 and cst51, which share one group and differ only in its CST. With
    // "cst41", SituTrib and ICMS45.CST both become cst41 and the five amounts are ignored.
    default: icms.ICMS45.CST = situation; break;
  }
}

}  // namespace

ZarvoText ZARVO_CALL CTe_vPrest(ZarvoCurrency xvTPrest, ZarvoCurrency xvRec) {
  return FillCTe([&](TCTe& cte) {
    cte.vPrest.vTPrest = Money(xvTPrest);
    cte.vPrest.vRec = Money(xvRec);
  });
}

// Appends a component of the price. The totals set by CTe_vPrest are neither recalculated nor
// compared, so the host must keep them consistent.
ZarvoText ZARVO_CALL CTe_vPrestComp(const char* xxNome, ZarvoCurrency xvComp) {
  return FillCTe([&](TCTe& cte) { cte.vPrest.Comp.push_back({Text(xxNome), Money(xvComp)}); });
}

// The first argument is ignored: xCST alone selects the tax group.
ZarvoText ZARVO_CALL CTe_Imp(const char* /*xSituTrib*/, const char* xCST, ZarvoCurrency xvBC, ZarvoCurrency xpICMS,
                             ZarvoCurrency xvICMS, ZarvoCurrency xpRedBC, ZarvoCurrency xvCred,
                             ZarvoCurrency xvTotTributo) {
  return FillCTe([&](TCTe& cte) {
    ChooseIcms(cte.imp.ICMS, Text(xCST),
               {.pRedBC = Money(xpRedBC),
                .vBC = Money(xvBC),
                .pICMS = Money(xpICMS),
                .vICMS = Money(xvICMS),
                .vCred = Money(xvCred)});
    // Reached only when ChooseIcms accepted the situation; a refused xCST leaves the earlier total
    // in place.
    cte.imp.vTotTrib = Money(xvTotTributo);
  });
}

ZarvoText ZARVO_CALL CTe_ImpICMSUFFim(ZarvoCurrency vBCUFFim, ZarvoCurrency pFCPUFFim, ZarvoCurrency pICMSUFFim,
                                      ZarvoCurrency pICMSInter, ZarvoCurrency pICMSInterPart, ZarvoCurrency vFCPUFFim,
                                      ZarvoCurrency vICMSUFFim, ZarvoCurrency vICMSUFIni) {
  return FillCTe([&](TCTe& cte) {
    // Replaces the whole group, so no value of an earlier call survives.
    cte.imp.ICMSUFFim = {.vBCUFFim = Money(vBCUFFim),
                         .pFCPUFFim = Money(pFCPUFFim),
                         .pICMSUFFim = Money(pICMSUFFim),
                         .pICMSInter = Money(pICMSInter),
                         .pICMSInterPart = Money(pICMSInterPart),
                         .vFCPUFFim = Money(vFCPUFFim),
                         .vICMSUFFim = Money(vICMSUFFim),
                         .vICMSUFIni = Money(vICMSUFIni)};
  });
}

// Leaves the infQ list alone, so it can be called before or after CTe_infCargaInfQ.
ZarvoText ZARVO_CALL CTe_infCarga(const char* xproPred, const char* xxoutCat, ZarvoCurrency xvCarga) {
  return FillCTe([&](TCTe& cte) {
    TInfCarga& cargo = cte.infCTeNorm.infCarga;
    cargo.proPred = Text(xproPred);
    cargo.xOutCat = Text(xxoutCat);
    cargo.vCarga = Money(xvCarga);
  });
}

ZarvoText ZARVO_CALL CTe_infCargaInfQ(const char* xcUnid, const char* xtpMed, ZarvoCurrency xqCarga) {
  return FillCTe([&](TCTe& cte) {
    // The unit must be a listed name such as "uKG"; "KG" is refused, and nothing is appended
    // because the entry is built first.
    cte.infCTeNorm.infCarga.infQ.push_back({ZStrToUnidMed(Text(xcUnid)), Text(xtpMed), Money(xqCarga)});
  });
}

ZarvoText ZARVO_CALL CTe_infSeg(const char* xrespSeg, const char* xxSeg, const char* xnApol, const char* xnAver,
                                ZarvoCurrency vCarga) {
  return FillCTe([&](TCTe& cte) {
    // One entry for each call, in call order; a failed conversion adds none.
    cte.infCTeNorm.seg.push_back(
        {ZStrToTpRspSeguro(Text(xrespSeg)), Text(xxSeg), Text(xnApol), Text(xnAver), Money(vCarga)});
  });
}

ZarvoText ZARVO_CALL CTe_infServico(const char* xDesc, double xqCarga) {
  return FillCTe([&](TCTe& cte) {
    cte.infCTeNorm.infServico.xDescServ = Text(xDesc);
    // This quantity arrives as a double, not as ZarvoCurrency, hence abi::Amount in place of
    // Money. The description is already stored if it raises.
    cte.infCTeNorm.infServico.qCarga = abi::Amount(xqCarga, "xqCarga");
  });
}
