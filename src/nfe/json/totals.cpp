// "total". Each of its groups is written when it holds any amount.
#include "base/decimal.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

bool HasAmounts(const TICMSTot& t) {
  // The same fields that Bind writes below. One added there must be added here, or a note in which
  // it is the only amount loses the whole group.
  return AnyNonZero(t.vBC, t.vICMS, t.vICMSDeson, t.vFCPUFDest, t.vICMSUFDest, t.vICMSUFRemet, t.vFCP, t.vBCST, t.vST,
                    t.vFCPST, t.vFCPSTRet, t.qBCMono, t.vICMSMono, t.qBCMonoReten, t.vICMSMonoReten, t.qBCMonoRet,
                    t.vICMSMonoRet, t.vProd, t.vFrete, t.vSeg, t.vDesc, t.vII, t.vIPI, t.vIPIDevol, t.vPIS, t.vCOFINS,
                    t.vOutro, t.vNF, t.vTotTrib);
}

// The keys are passed without conditions: once one amount opens the group, the zero ones are
// handed to the binder too.
void Bind(json::Binder& x, TICMSTot& total) {
  x.Key("vBC", total.vBC);
  x.Key("vICMS", total.vICMS);
  x.Key("vICMSDeson", total.vICMSDeson);
  x.Key("vFCPUFDest", total.vFCPUFDest);
  x.Key("vICMSUFDest", total.vICMSUFDest);
  x.Key("vICMSUFRemet", total.vICMSUFRemet);
  x.Key("vFCP", total.vFCP);
  x.Key("vBCST", total.vBCST);
  x.Key("vST", total.vST);
  x.Key("vFCPST", total.vFCPST);
  x.Key("vFCPSTRet", total.vFCPSTRet);
  x.Key("qBCMono", total.qBCMono);
  x.Key("vICMSMono", total.vICMSMono);
  x.Key("qBCMonoReten", total.qBCMonoReten);
  x.Key("vICMSMonoReten", total.vICMSMonoReten);
  x.Key("qBCMonoRet", total.qBCMonoRet);
  x.Key("vICMSMonoRet", total.vICMSMonoRet);
  x.Key("vProd", total.vProd);
  x.Key("vFrete", total.vFrete);
  x.Key("vSeg", total.vSeg);
  x.Key("vDesc", total.vDesc);
  x.Key("vII", total.vII);
  x.Key("vIPI", total.vIPI);
  x.Key("vIPIDevol", total.vIPIDevol);
  x.Key("vPIS", total.vPIS);
  x.Key("vCOFINS", total.vCOFINS);
  x.Key("vOutro", total.vOutro);
  x.Key("vNF", total.vNF);
  x.Key("vTotTrib", total.vTotTrib);
}

bool HasAmounts(const TISSQNtot& t) {
  // Amounts only: the date dCompet and the regime cRegTrib do not bring the group out by
  // themselves.
  return AnyNonZero(t.vServ, t.vBC, t.vISS, t.vPIS, t.vCOFINS, t.vDeducao, t.vOutro, t.vDescIncond, t.vDescCond,
                    t.vISSRet);
}

// Fills "ISSQNtot". All its fields are bound the same way in both directions except the regime at
// the end.
void Bind(json::Binder& x, TISSQNtot& total) {
  x.Key("vServ", total.vServ);
  x.Key("vBC", total.vBC);
  x.Key("vISS", total.vISS);
  x.Key("vPIS", total.vPIS);
  x.Key("vCOFINS", total.vCOFINS);
  x.Date("dCompet", total.dCompet);
  x.Key("vDeducao", total.vDeducao);
  x.Key("vOutro", total.vOutro);
  x.Key("vDescIncond", total.vDescIncond);
  x.Key("vDescCond", total.vDescCond);
  x.Key("vISSRet", total.vISSRet);
  // The writer leaves out the regime that is none, so that is what its absence means.
  if (x.Reading() && x.Text("cRegTrib").empty()) {
    // Set outright, so an absent or empty key is never handed to StrToRegTribISSQN and a value
    // already in the note does not survive.
    total.cRegTrib = RTISSNenhum;
  } else if (x.When(total.cRegTrib != RTISSNenhum)) {
    // Reached on writing with a regime to write, or on reading with a text that is not empty.
    x.Key("cRegTrib", total.cRegTrib, StrToRegTribISSQN);
  }
}

bool HasAmounts(const TretTrib& t) {
  // One tax withheld, or just a base such as vBCIRRF, is enough for the group.
  return AnyNonZero(t.vRetPIS, t.vRetCOFINS, t.vRetCSLL, t.vBCIRRF, t.vIRRF, t.vBCRetPrev, t.vRetPrev);
}

// The seven fields are exactly those tested above.
void Bind(json::Binder& x, TretTrib& withheld) {
  x.Key("vRetPIS", withheld.vRetPIS);
  x.Key("vRetCOFINS", withheld.vRetCOFINS);
  x.Key("vRetCSLL", withheld.vRetCSLL);
  x.Key("vBCIRRF", withheld.vBCIRRF);
  x.Key("vIRRF", withheld.vIRRF);
  x.Key("vBCRetPrev", withheld.vBCRetPrev);
  x.Key("vRetPrev", withheld.vRetPrev);
}

}  // namespace

// Expects "total" to be open. A note that has only services gets "ISSQNtot" without "ICMSTot", as
// each group is judged on its own amounts.
void BindTotal(json::Binder& x, TTotal& total) {
  if (const auto group = x.Object("ICMSTot", HasAmounts(total.ICMSTot))) Bind(x, total.ICMSTot);
  if (const auto group = x.Object("ISSQNtot", HasAmounts(total.ISSQNtot))) Bind(x, total.ISSQNtot);
  if (const auto group = x.Object("retTrib", HasAmounts(total.retTrib))) Bind(x, total.retTrib);
  BindReformTotals(x, total);
  // Stands directly in "total", after the groups, and is passed without a condition.
  x.Key("vNFTot", total.vNFTot);
}

}  // namespace zarvo::nfe
