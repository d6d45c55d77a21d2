// The groups of the consumption-tax reform: in "ide", in each item and in "total".
#include "base/decimal.h"
#include "base/text.h"
#include "nfe/json/groups.h"
#include "nfe/model/tax_reform_rules.h"

namespace zarvo::nfe {
namespace {

// Other programs read these groups by the rules of the exchange, which write a group only when the amount or the code
// that decides it is given. Here a group is written whenever it holds a value, so that nothing that the XML carries is
// lost on the way through JSON; so are the fields that the exchange does not carry. A reader that follows the exchange
// passes over what it does not know.

bool HasAmounts(const SphereReliefs& sphere) {
  // These are the same five amounts that BindReliefs tests group by group. A relief added there
  // has to be added here too, or a sphere holding nothing else would not be written.
  return AnyNonZero(sphere.gDif.pDif, sphere.gDif.vDif, sphere.gDevTrib.vDevTrib, sphere.gRed.pRedAliq,
                    sphere.gRed.pAliqEfet);
}

bool HasAmounts(const TgTribCompraGov& purchase) {
  // Decides "gTribCompraGov" and also counts towards the whole of "gIBSCBS".
  return AnyNonZero(purchase.pAliqIBSUF, purchase.vTribIBSUF, purchase.pAliqIBSMun, purchase.vTribIBSMun,
                    purchase.pAliqCBS, purchase.vTribCBS);
}

bool HasAmounts(const TgIBSCBS& tax) {
  // An outer group must be open for an inner one to be written, so this looks into every nested
  // group. If gCBS.gRed.pAliqEfet is 0.54 and all else is 0, the direct amounts say no, but
  // HasAmounts(tax.gCBS) says yes, and "gIBSCBS" is written with "gCBS" and "gRed" in it.
  return AnyNonZero(tax.vBC, tax.vIBS, tax.gIBSUF.pIBSUF, tax.gIBSUF.vIBSUF, tax.gIBSMun.pIBSMun, tax.gIBSMun.vIBSMun,
                    tax.gCBS.pCBS, tax.gCBS.vCBS) ||
         HasAmounts(tax.gIBSUF) || HasAmounts(tax.gIBSMun) || HasAmounts(tax.gCBS) || IsPresent(tax.gTribRegular) ||
         HasAmounts(tax.gTribCompraGov);
}

// The three reliefs are independent: each has its own condition, and any mixture of them can
// appear in one sphere.
void BindReliefs(json::Binder& x, SphereReliefs& sphere) {
  if (const auto group = x.Object("gDif", AnyNonZero(sphere.gDif.pDif, sphere.gDif.vDif))) {
    x.Key("pDif", sphere.gDif.pDif);
    x.Key("vDif", sphere.gDif.vDif);
  }
  if (const auto group = x.Object("gDevTrib", sphere.gDevTrib.vDevTrib != 0)) {
    x.Key("vDevTrib", sphere.gDevTrib.vDevTrib);
  }
  if (const auto group = x.Object("gRed", AnyNonZero(sphere.gRed.pRedAliq, sphere.gRed.pAliqEfet))) {
    x.Key("pRedAliq", sphere.gRed.pRedAliq);
    x.Key("pAliqEfet", sphere.gRed.pAliqEfet);
  }
}

/// "gIBSUF", "gIBSMun" or "gCBS": the rate, the reliefs and the tax.
void BindSphere(json::Binder& x, const char* key, const char* rate_key, double& rate, const char* tax_key, double& tax,
                SphereReliefs& reliefs) {
  // A relief alone opens the sphere: rate 0, tax 0 and pDif 100 still give the object with "gDif"
  // inside.
  const auto group = x.Object(key, AnyNonZero(rate, tax) || HasAmounts(reliefs));
  if (!group) return;
  // The rate and the tax have different names in each sphere, so they come with their keys as
  // arguments. The reliefs are common to all three and come through the base type.
  x.Key(rate_key, rate);
  BindReliefs(x, reliefs);
  x.Key(tax_key, tax);
}

// Fills "gIBSCBS". The three spheres go through BindSphere; the regular taxation and the
// government purchase are groups of their own after them.
void Bind(json::Binder& x, TgIBSCBS& tax) {
  x.Key("vBC", tax.vBC);
  BindSphere(x, "gIBSUF", "pIBSUF", tax.gIBSUF.pIBSUF, "vIBSUF", tax.gIBSUF.vIBSUF, tax.gIBSUF);
  BindSphere(x, "gIBSMun", "pIBSMun", tax.gIBSMun.pIBSMun, "vIBSMun", tax.gIBSMun.vIBSMun, tax.gIBSMun);
  // Left out on writing when it is 0, whereas vBC above is passed whatever its value.
  if (x.When(tax.vIBS != 0)) x.Key("vIBS", tax.vIBS);
  BindSphere(x, "gCBS", "pCBS", tax.gCBS.pCBS, "vCBS", tax.gCBS.vCBS, tax.gCBS);
  TgTribRegular& regular = tax.gTribRegular;
  // IsPresent makes the decision, here and in HasAmounts for the whole, so the two agree on when
  // this group counts.
  if (const auto group = x.Object("gTribRegular", IsPresent(regular))) {
    x.Key("CSTReg", regular.CSTReg, StrToCSTIBSCBS);
    x.Key("cClassTribReg", regular.cClassTribReg);
    x.Key("pAliqEfetRegIBSUF", regular.pAliqEfetRegIBSUF);
    x.Key("vTribRegIBSUF", regular.vTribRegIBSUF);
    x.Key("pAliqEfetRegIBSMun", regular.pAliqEfetRegIBSMun);
    x.Key("vTribRegIBSMun", regular.vTribRegIBSMun);
    x.Key("pAliqEfetRegCBS", regular.pAliqEfetRegCBS);
    x.Key("vTribRegCBS", regular.vTribRegCBS);
  }
  TgTribCompraGov& purchase = tax.gTribCompraGov;
  // The amounts are bound in pairs, rate before tax, for state, city and CBS. One of the six is
  // enough to write the group.
  if (const auto group = x.Object("gTribCompraGov", HasAmounts(purchase))) {
    x.Key("pAliqIBSUF", purchase.pAliqIBSUF);
    x.Key("vTribIBSUF", purchase.vTribIBSUF);
    x.Key("pAliqIBSMun", purchase.pAliqIBSMun);
    x.Key("vTribIBSMun", purchase.vTribIBSMun);
    x.Key("pAliqCBS", purchase.pAliqCBS);
    x.Key("vTribCBS", purchase.vTribCBS);
  }
}

// Fills "gIBSCBSMono": four optional groups, each with its own IsPresent, and then the two totals
// of the item.
void Bind(json::Binder& x, TgIBSCBSMono& mono) {
  if (const auto group = x.Object("gMonoPadrao", IsPresent(mono.gMonoPadrao))) {
    x.Key("qBCMono", mono.gMonoPadrao.qBCMono);
    x.Key("adRemIBS", mono.gMonoPadrao.adRemIBS);
    x.Key("adRemCBS", mono.gMonoPadrao.adRemCBS);
    x.Key("vIBSMono", mono.gMonoPadrao.vIBSMono);
    x.Key("vCBSMono", mono.gMonoPadrao.vCBSMono);
  }
  if (const auto group = x.Object("gMonoReten", IsPresent(mono.gMonoReten))) {
    x.Key("qBCMonoReten", mono.gMonoReten.qBCMonoReten);
    x.Key("adRemIBSReten", mono.gMonoReten.adRemIBSReten);
    x.Key("vIBSMonoReten", mono.gMonoReten.vIBSMonoReten);
    x.Key("adRemCBSReten", mono.gMonoReten.adRemCBSReten);
    x.Key("vCBSMonoReten", mono.gMonoReten.vCBSMonoReten);
  }
  if (const auto group = x.Object("gMonoRet", IsPresent(mono.gMonoRet))) {
    x.Key("qBCMonoRet", mono.gMonoRet.qBCMonoRet);
    x.Key("adRemIBSRet", mono.gMonoRet.adRemIBSRet);
    x.Key("vIBSMonoRet", mono.gMonoRet.vIBSMonoRet);
    x.Key("adRemCBSRet", mono.gMonoRet.adRemCBSRet);
    x.Key("vCBSMonoRet", mono.gMonoRet.vCBSMonoRet);
  }
  // This group has a percentage and an amount for each tax, but no quantity, unlike the three
  // before it.
  if (const auto group = x.Object("gMonoDif", IsPresent(mono.gMonoDif))) {
    x.Key("pDifIBS", mono.gMonoDif.pDifIBS);
    x.Key("vIBSMonoDif", mono.gMonoDif.vIBSMonoDif);
    x.Key("pDifCBS", mono.gMonoDif.pDifCBS);
    x.Key("vCBSMonoDif", mono.gMonoDif.vCBSMonoDif);
  }
  // The totals stand outside the four groups and are passed without a condition.
  x.Key("vTotIBSMonoItem", mono.vTotIBSMonoItem);
  x.Key("vTotCBSMonoItem", mono.vTotCBSMonoItem);
}

bool HasAmounts(const TgIBSCBSMono& mono) {
  // The totals are tested with AnyPositive here, where the overload for TgIBSCBS uses AnyNonZero.
  // Any of the four groups is enough as well, even if both totals are 0.
  return AnyPositive(mono.vTotIBSMonoItem, mono.vTotCBSMonoItem) || IsPresent(mono.gMonoPadrao) ||
         IsPresent(mono.gMonoReten) || IsPresent(mono.gMonoRet) || IsPresent(mono.gMonoDif);
}

/// The month of assessment, as the first day of that month.
void BindAssessmentMonth(json::Binder& x, DateTime& month) {
  // A default DateTime means no month was given, and then no key is written. Both the free-zone
  // credit and the adjustment use this.
  if (x.When(month > DateTime())) x.Date("competApur", month);
}

// Serves the IBS and the CBS credit, which differ in the key alone. The rate goes with the group,
// while each of the two values is left out at 0: a credit with just vCredPres 12 writes no
// "vCredPresCondSus".
void BindPresumedCredit(json::Binder& x, const char* key, TgIBSCBSCredPres& credit) {
  if (const auto group = x.Object(key, IsPresent(credit))) {
    x.Key("pCredPres", credit.pCredPres);
    if (x.When(credit.vCredPres != 0)) x.Key("vCredPres", credit.vCredPres);
    if (x.When(credit.vCredPresCondSus != 0)) x.Key("vCredPresCondSus", credit.vCredPresCondSus);
  }
}

// Opens its own group, unlike the other Bind overloads here, so callers must not open one around
// it. The item and the totals share it.
void Bind(json::Binder& x, TgEstornoCred& reversal) {
  if (const auto group = x.Object("gEstornoCred", IsPresent(reversal))) {
    x.Key("vIBSEstCred", reversal.vIBSEstCred);
    x.Key("vCBSEstCred", reversal.vCBSEstCred);
  }
}

/// The groups of the situation, as the XML has them: the exchange's own table gives fewer situations a group.
void BindGroupOfSituation(json::Binder& x, TIBSCBS& tax, int modelo) {
  // The situation and the model of the document pick at most one of the groups tested against
  // "chosen". On reading, the tax's CST must already be bound, as it is in the calling Bind.
  const IBSCBSGroup chosen = GroupOfSituation(tax.CST, modelo);
  // Both tests must hold on writing: amounts left in gIBSCBS are not written when the CST calls
  // for kMono, and the right CST writes no empty group. On reading, the presence of the object
  // decides.
  if (const auto group = x.Object("gIBSCBS", chosen == IBSCBSGroup::kIBSCBS && HasAmounts(tax.gIBSCBS))) {
    Bind(x, tax.gIBSCBS);
  }
  if (const auto group = x.Object("gIBSCBSMono", chosen == IBSCBSGroup::kMono && HasAmounts(tax.gIBSCBSMono))) {
    Bind(x, tax.gIBSCBSMono);
  }
  TgTransfCred& transfer = tax.gTransfCred;
  // One of the two values is enough, but only under the situation for transfers.
  const bool transferred = chosen == IBSCBSGroup::kTransfCred && AnyNonZero(transfer.vIBS, transfer.vCBS);
  if (const auto group = x.Object("gTransfCred", transferred)) {
    x.Key("vIBS", transfer.vIBS);
    x.Key("vCBS", transfer.vCBS);
  }
  // The XML carries it whatever the situation.
  TCredPresIBSZFM& free_zone = tax.gCredPresIBSZFM;
  // Not tested against "chosen", so it can stand beside any of the groups above.
  if (const auto group = x.Object("gCredPresIBSZFM", IsPresent(free_zone))) {
    BindAssessmentMonth(x, free_zone.competApur);
    x.Key("tpCredPresIBSZFM", free_zone.tpCredPresIBSZFM, StrToTpCredPresIBSZFM);
    x.Key("vCredPresIBSZFM", free_zone.vCredPresIBSZFM);
  }
}

// Fills "IBSCBS" of one item. The modelo is passed along just for choosing the group that belongs
// to the situation.
void Bind(json::Binder& x, TIBSCBS& tax, int modelo) {
  // Bound first because GroupOfSituation below works from it; on reading, it is only known after
  // this line.
  x.Key("CST", tax.CST, StrToCSTIBSCBS);
  x.Key("cClassTrib", tax.cClassTrib);
  // tieNenhum means that nothing was said, and then the key is left out.
  if (x.When(tax.indDoacao != tieNenhum)) x.Key("indDoacao", tax.indDoacao, StrToTIndicadorEx);
  BindGroupOfSituation(x, tax, modelo);
  TgAjusteCompet& adjustment = tax.gAjusteCompet;
  // The situation alone decides here: unlike the groups in BindGroupOfSituation, this one is
  // written even when both values are 0.
  if (const auto group = x.Object("gAjusteCompet", GroupOfSituation(tax.CST, modelo) == IBSCBSGroup::kAjusteCompet)) {
    BindAssessmentMonth(x, adjustment.competApur);
    x.Key("vIBS", adjustment.vIBS);
    x.Key("vCBS", adjustment.vCBS);
  }
  // No group around the call, since this overload opens "gEstornoCred" itself.
  Bind(x, tax.gEstornoCred);
  TgCredPresOper& credit = tax.gCredPresOper;
  // The base and the code are common to both taxes; the rates and values follow in one nested
  // group for each, and each of these may be missing.
  if (const auto group = x.Object("gCredPresOper", IsPresent(credit))) {
    x.Key("vBCCredPres", credit.vBCCredPres);
    x.Key("cCredPres", credit.cCredPres, StrTocCredPres);
    BindPresumedCredit(x, "gIBSCredPres", credit.gIBSCredPres);
    BindPresumedCredit(x, "gCBSCredPres", credit.gCBSCredPres);
  }
}

// Totals

bool HasAmounts(const TgIBSTot& total) {
  // The amounts of state and city count too, since "gIBSUFTot" and "gIBSMunTot" can only be
  // written inside an open "gIBS".
  const TgIBSUFTot& state = total.gIBSUFTot;
  const TgIBSMunTot& city = total.gIBSMunTot;
  return AnyNonZero(state.vDif, state.vDevTrib, state.vIBSUF, city.vDif, city.vDevTrib, city.vIBSMun, total.vIBS,
                    total.vCredPres, total.vCredPresCondSus);
}

bool HasAmounts(const TgCBSTot& total) {
  // The five amounts are the same that the Bind for the totals writes into "gCBS".
  return AnyNonZero(total.vDif, total.vDevTrib, total.vCBS, total.vCredPres, total.vCredPresCondSus);
}

bool HasAmounts(const TgMono& total) {
  // Covers the six fields of "gMono" in the totals; the item has its own overload for
  // TgIBSCBSMono.
  return AnyNonZero(total.vIBSMono, total.vCBSMono, total.vIBSMonoReten, total.vCBSMonoReten, total.vIBSMonoRet,
                    total.vCBSMonoRet);
}

bool HasAmounts(const TIBSCBSTot& total) {
  // Gathers the tests of all the parts, so "IBSCBSTot" is opened as soon as one has something to
  // write. A reversal of 5 with every other total at 0 is enough. A part added to the Bind below
  // belongs here as well.
  return total.vBCIBSCBS != 0 || HasAmounts(total.gIBS) || HasAmounts(total.gCBS) || HasAmounts(total.gMono) ||
         AnyNonZero(total.gEstornoCred.vIBSEstCred, total.gEstornoCred.vCBSEstCred);
}

// Fills "gIBS": first state and city in groups of their own, then the amounts for the tax as a
// whole.
void Bind(json::Binder& x, TgIBSTot& total) {
  TgIBSUFTot& state = total.gIBSUFTot;
  // "vDif" and "vDevTrib" occur again in the city's group and in "gCBS"; the open group is what
  // tells them apart.
  if (const auto group = x.Object("gIBSUFTot", AnyNonZero(state.vDif, state.vDevTrib, state.vIBSUF))) {
    x.Key("vDif", state.vDif);
    x.Key("vDevTrib", state.vDevTrib);
    x.Key("vIBSUF", state.vIBSUF);
  }
  TgIBSMunTot& city = total.gIBSMunTot;
  if (const auto group = x.Object("gIBSMunTot", AnyNonZero(city.vDif, city.vDevTrib, city.vIBSMun))) {
    x.Key("vDif", city.vDif);
    x.Key("vDevTrib", city.vDevTrib);
    x.Key("vIBSMun", city.vIBSMun);
  }
  x.Key("vIBS", total.vIBS);
  x.Key("vCredPres", total.vCredPres);
  x.Key("vCredPresCondSus", total.vCredPresCondSus);
}

// The base is passed whatever its value, and each part after it has a condition of its own.
void Bind(json::Binder& x, TIBSCBSTot& total) {
  x.Key("vBCIBSCBS", total.vBCIBSCBS);
  if (const auto group = x.Object("gIBS", HasAmounts(total.gIBS))) Bind(x, total.gIBS);
  TgCBSTot& cbs = total.gCBS;
  // CBS has no division into state and city, so its amounts stand directly in the group.
  if (const auto group = x.Object("gCBS", HasAmounts(cbs))) {
    x.Key("vDif", cbs.vDif);
    x.Key("vDevTrib", cbs.vDevTrib);
    x.Key("vCBS", cbs.vCBS);
    x.Key("vCredPres", cbs.vCredPres);
    x.Key("vCredPresCondSus", cbs.vCredPresCondSus);
  }
  TgMono& mono = total.gMono;
  if (const auto group = x.Object("gMono", HasAmounts(mono))) {
    x.Key("vIBSMono", mono.vIBSMono);
    x.Key("vCBSMono", mono.vCBSMono);
    x.Key("vIBSMonoReten", mono.vIBSMonoReten);
    x.Key("vCBSMonoReten", mono.vCBSMonoReten);
    x.Key("vIBSMonoRet", mono.vIBSMonoRet);
    x.Key("vCBSMonoRet", mono.vCBSMonoRet);
  }
  // The same overload as for an item, so the reversal has the same keys in both places.
  Bind(x, total.gEstornoCred);
}

}  // namespace

// Expects the binder to stand in "ide", and adds the two reform entries there.
void BindReformIde(json::Binder& x, TIde& ide) {
  TgCompraGov& purchase = ide.gCompraGov;
  // Any tpEnteGov but tcgNenhum writes the group, including a pRedutor of 0.
  if (const auto group = x.Object("gCompraGov", purchase.tpEnteGov != tcgNenhum)) {
    x.Key("tpEnteGov", purchase.tpEnteGov, StrTotpEnteGov);
    x.Key("pRedutor", purchase.pRedutor);
    x.Key("tpOperGov", purchase.tpOperGov, StrTotpOperGov);
  }
  // Each entry has one text that matters here, so the member is handed over as a pointer and no
  // loop is needed.
  x.Texts("gPagAntecipado", ide.gPagAntecipado, &TgPagAntecipadoCollectionItem::refNFe);
}

// Adds "IS" and "IBSCBS" to an item's taxes; the two are decided independently.
void BindReformTaxes(json::Binder& x, TImposto& imposto, int modelo) {
  TgIS& selective = imposto.ISel;
  // The XML carries the group for its situation alone.
  const bool given = IsPresent(selective) || HasAmounts(selective) || selective.vBCIS != 0;
  // Amounts or a base are enough, so a group without its situation is still written.
  if (const auto group = x.Object("IS", given)) {
    x.Key("CSTIS", selective.CSTIS, StrToCSTIS);
    x.Key("cClassTribIS", selective.cClassTribIS);
    x.Key("vBCIS", selective.vBCIS);
    x.Key("pIS", selective.pIS);
    x.Key("pISEspec", selective.pISEspec);
    x.Key("uTrib", selective.uTrib);
    x.Key("qTrib", selective.qTrib);
    x.Key("vIS", selective.vIS);
  }
  // Here the situation is required: with cstNenhum nothing of IBSCBS is written, whatever amounts
  // it holds.
  if (const auto group = x.Object("IBSCBS", imposto.IBSCBS.CST != cstNenhum)) Bind(x, imposto.IBSCBS, modelo);
}

// Opens its own group, so the caller can call it for every item, with or without a reference.
void BindReferencedItem(json::Binder& x, TDFeReferenciado& reference) {
  if (const auto group = x.Object("DFeReferenciado", IsPresent(reference))) {
    x.Key("chaveAcesso", reference.chaveAcesso);
    x.Key("nItem", reference.nItem);
  }
}

// Called by BindTotal while "total" is open; both groups become its children.
void BindReformTotals(json::Binder& x, TTotal& total) {
  // The group has a single amount, which is therefore also its condition.
  if (const auto group = x.Object("ISTot", total.ISTot.vIS != 0)) x.Key("vIS", total.ISTot.vIS);
  if (const auto group = x.Object("IBSCBSTot", HasAmounts(total.IBSCBSTot))) Bind(x, total.IBSCBSTot);
}

}  // namespace zarvo::nfe
