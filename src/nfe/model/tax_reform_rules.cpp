/*
 * Answers two questions about the tax reform groups: which one a situation code calls for, and
 * whether a given group holds enough to count. Groups with a code of their own are judged by that
 * code, the others by their rates or amounts. The functions read their arguments and keep no
 * state, so they can be called in any order. A caller picks the group with `GroupOfSituation` and
 * asks `IsPresent` about the parts inside it.
 */
#include "nfe/model/tax_reform_rules.h"

#include "base/decimal.h"
#include "base/text.h"

namespace zarvo::nfe {

// The order of the tests matters. The situations above the check of `modelo` have a group in every
// model, those below it in an NF-e only: `cst000` gives `kIBSCBS` for both, while `cst515` gives
// it for an NF-e and `kNone` for an NFC-e.
IBSCBSGroup GroupOfSituation(TCSTIBSCBS cst, int modelo) {
  using enum IBSCBSGroup;
  if (OneOf(cst, cst000, cst200, cst220, cst510)) return kIBSCBS;
  if (cst == cst620) return kMono;
  if (modelo != kModeloNFe) return kNone;
  if (OneOf(cst, cst515, cst550, cst830)) return kIBSCBS;
  if (cst == cst800) return kTransfCred;
  return cst == cst811 ? kAjusteCompet : kNone;
}

bool IsPresent(const TgCompraGov& group) { return group.tpEnteGov != tcgNenhum && group.tpOperGov != togNenhum; }

bool IsPresent(const TDFeReferenciado& group) { return !IsBlank(group.chaveAcesso); }

bool IsPresent(const TgIS& group) { return group.CSTIS != cstisNenhum; }

bool HasAmounts(const TgIS& group) {
  return AnyPositive(group.vBCIS, group.pIS, group.qTrib, group.vIS) || !IsBlank(group.uTrib);
}

// Both codes are needed; one without the other leaves the group out.
bool IsPresent(const TIBSCBS& group) { return group.CST != cstNenhum && !group.cClassTrib.empty(); }

bool IsPresent(const TgDif& group) { return group.pDif > 0; }

bool IsPresent(const TgDevTrib& group) { return group.vDevTrib > 0; }

// `purchase` belongs to the note, not to the item, so a `pRedutor` above zero makes this true even
// when `group` is all zeros.
bool IsPresent(const TgRed& group, const TgCompraGov& purchase) {
  return AnyPositive(group.pRedAliq, group.pAliqEfet, purchase.pRedutor);
}

bool IsPresent(const TgTribRegular& group) { return group.CSTReg != cstNenhum; }

bool IsPresent(const TgTribCompraGov& group) {
  return AnyPositive(group.pAliqIBSUF, group.pAliqIBSMun, group.pAliqCBS);
}

bool IsPresent(const TgMonoPadrao& group) {
  return AnyPositive(group.adRemIBS, group.adRemCBS, group.vIBSMono, group.vCBSMono);
}

bool IsPresent(const TgMonoReten& group) {
  return AnyPositive(group.adRemIBSReten, group.vIBSMonoReten, group.adRemCBSReten, group.vCBSMonoReten);
}

bool IsPresent(const TgMonoRet& group) {
  return AnyPositive(group.adRemIBSRet, group.vIBSMonoRet, group.adRemCBSRet, group.vCBSMonoRet);
}

bool IsPresent(const TgMonoDif& group) {
  return AnyPositive(group.pDifIBS, group.vIBSMonoDif, group.pDifCBS, group.vCBSMonoDif);
}

bool IsPresent(const TgEstornoCred& group) { return AnyPositive(group.vIBSEstCred, group.vCBSEstCred); }

bool IsPresent(const TgCredPresOper& group) { return group.cCredPres != cpNenhum; }

bool IsPresent(const TgIBSCBSCredPres& group) { return group.pCredPres > 0; }

bool IsPresent(const TCredPresIBSZFM& group) { return group.tpCredPresIBSZFM != tcpNenhum; }

bool IsPresent(const TISTot& group) { return group.vIS > 0; }

bool IsPresent(const TgIBSTot& group) {
  return AnyPositive(group.vIBS, group.gIBSUFTot.vDif, group.gIBSUFTot.vDevTrib, group.gIBSMunTot.vDif,
                     group.gIBSMunTot.vDevTrib);
}

bool IsPresent(const TgCBSTot& group) { return AnyPositive(group.vCBS, group.vDif, group.vDevTrib); }

bool IsPresent(const TgMono& group) {
  return AnyPositive(group.vIBSMono, group.vCBSMono, group.vIBSMonoReten, group.vCBSMonoReten, group.vIBSMonoRet,
                     group.vCBSMonoRet);
}

}  // namespace zarvo::nfe
