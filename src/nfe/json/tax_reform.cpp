// The groups of the consumption-tax reform: in "ide", in each item and in "total".
#include "base/decimal.h"
#include "base/text.h"
#include "nfe/json/groups.h"
#include "nfe/model/tax_reform_rules.h"

namespace zarvo::nfe {
namespace {

// Other programs read these groups by the rules of the exchange, which write a group only when the amount or the code
// that decides it is given. Fields that the exchange does not carry are added where they are given, for the note's own
// round trip; a reader that does not know them passes over them.

void BindReliefs(json::Binder& x, SphereReliefs& sphere) {
  if (const auto group = x.Object("gDif", sphere.gDif.pDif != 0)) {
    x.Key("pDif", sphere.gDif.pDif);
    x.Key("vDif", sphere.gDif.vDif);
  }
  if (const auto group = x.Object("gDevTrib", sphere.gDevTrib.vDevTrib != 0)) {
    x.Key("vDevTrib", sphere.gDevTrib.vDevTrib);
  }
  if (const auto group = x.Object("gRed", sphere.gRed.pRedAliq != 0)) {
    x.Key("pRedAliq", sphere.gRed.pRedAliq);
    x.Key("pAliqEfet", sphere.gRed.pAliqEfet);
  }
}

/// "gIBSUF", "gIBSMun" or "gCBS", written when its rate is given: the rate, the reliefs and the tax.
void BindSphere(json::Binder& x, const char* key, const char* rate_key, double& rate, const char* tax_key, double& tax,
                SphereReliefs& reliefs) {
  const auto group = x.Object(key, rate != 0);
  if (!group) return;
  x.Key(rate_key, rate);
  BindReliefs(x, reliefs);
  x.Key(tax_key, tax);
}

void Bind(json::Binder& x, TgIBSCBS& tax) {
  x.Key("vBC", tax.vBC);
  BindSphere(x, "gIBSUF", "pIBSUF", tax.gIBSUF.pIBSUF, "vIBSUF", tax.gIBSUF.vIBSUF, tax.gIBSUF);
  BindSphere(x, "gIBSMun", "pIBSMun", tax.gIBSMun.pIBSMun, "vIBSMun", tax.gIBSMun.vIBSMun, tax.gIBSMun);
  if (x.When(tax.vIBS != 0)) x.Key("vIBS", tax.vIBS);
  BindSphere(x, "gCBS", "pCBS", tax.gCBS.pCBS, "vCBS", tax.gCBS.vCBS, tax.gCBS);
  TgTribRegular& regular = tax.gTribRegular;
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
  if (const auto group = x.Object("gTribCompraGov", purchase.pAliqIBSUF != 0)) {
    x.Key("pAliqIBSUF", purchase.pAliqIBSUF);
    x.Key("vTribIBSUF", purchase.vTribIBSUF);
    x.Key("pAliqIBSMun", purchase.pAliqIBSMun);
    x.Key("vTribIBSMun", purchase.vTribIBSMun);
    x.Key("pAliqCBS", purchase.pAliqCBS);
    x.Key("vTribCBS", purchase.vTribCBS);
  }
}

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
  if (const auto group = x.Object("gMonoDif", IsPresent(mono.gMonoDif))) {
    x.Key("pDifIBS", mono.gMonoDif.pDifIBS);
    x.Key("vIBSMonoDif", mono.gMonoDif.vIBSMonoDif);
    x.Key("pDifCBS", mono.gMonoDif.pDifCBS);
    x.Key("vCBSMonoDif", mono.gMonoDif.vCBSMonoDif);
  }
  x.Key("vTotIBSMonoItem", mono.vTotIBSMonoItem);
  x.Key("vTotCBSMonoItem", mono.vTotCBSMonoItem);
}

bool HasAmounts(const TgIBSCBSMono& mono) {
  return AnyPositive(mono.vTotIBSMonoItem, mono.vTotCBSMonoItem) || IsPresent(mono.gMonoPadrao) ||
         IsPresent(mono.gMonoReten) || IsPresent(mono.gMonoRet) || IsPresent(mono.gMonoDif);
}

/// The month of assessment, as the first day of that month.
void BindAssessmentMonth(json::Binder& x, DateTime& month) {
  if (x.When(month > DateTime())) x.Date("competApur", month);
}

void BindPresumedCredit(json::Binder& x, const char* key, TgIBSCBSCredPres& credit) {
  if (const auto group = x.Object(key, IsPresent(credit))) {
    x.Key("pCredPres", credit.pCredPres);
    if (x.When(credit.vCredPres != 0)) x.Key("vCredPres", credit.vCredPres);
    if (x.When(credit.vCredPresCondSus != 0)) x.Key("vCredPresCondSus", credit.vCredPresCondSus);
  }
}

void Bind(json::Binder& x, TgEstornoCred& reversal) {
  if (const auto group = x.Object("gEstornoCred", IsPresent(reversal))) {
    x.Key("vIBSEstCred", reversal.vIBSEstCred);
    x.Key("vCBSEstCred", reversal.vCBSEstCred);
  }
}

/// The groups of the situation, by the exchange's own table: it gives fewer situations a group than the XML does.
void BindGroupOfSituation(json::Binder& x, TIBSCBS& tax, int modelo) {
  const bool of_nfe = modelo == kModeloNFe;
  const bool taxed = OneOf(tax.CST, cst000, cst200, cst220, cst510) || (of_nfe && tax.CST == cst550);
  if (const auto group = x.Object("gIBSCBS", taxed && tax.gIBSCBS.vBC != 0)) Bind(x, tax.gIBSCBS);
  if (const auto group = x.Object("gIBSCBSMono", tax.CST == cst620 && HasAmounts(tax.gIBSCBSMono))) {
    Bind(x, tax.gIBSCBSMono);
  }
  TgTransfCred& transfer = tax.gTransfCred;
  const bool transferred = of_nfe && tax.CST == cst800 && AnyNonZero(transfer.vIBS, transfer.vCBS);
  if (const auto group = x.Object("gTransfCred", transferred)) {
    x.Key("vIBS", transfer.vIBS);
    x.Key("vCBS", transfer.vCBS);
  }
  TCredPresIBSZFM& free_zone = tax.gCredPresIBSZFM;
  const bool in_free_zone = of_nfe && tax.CST == cst810 && IsPresent(free_zone) && free_zone.vCredPresIBSZFM != 0;
  if (const auto group = x.Object("gCredPresIBSZFM", in_free_zone)) {
    BindAssessmentMonth(x, free_zone.competApur);
    x.Key("tpCredPresIBSZFM", free_zone.tpCredPresIBSZFM, StrToTpCredPresIBSZFM);
    x.Key("vCredPresIBSZFM", free_zone.vCredPresIBSZFM);
  }
}

void Bind(json::Binder& x, TIBSCBS& tax, int modelo) {
  x.Key("CST", tax.CST, StrToCSTIBSCBS);
  x.Key("cClassTrib", tax.cClassTrib);
  if (x.When(tax.indDoacao != tieNenhum)) x.Key("indDoacao", tax.indDoacao, StrToTIndicadorEx);
  BindGroupOfSituation(x, tax, modelo);
  TgAjusteCompet& adjustment = tax.gAjusteCompet;
  if (const auto group = x.Object("gAjusteCompet", GroupOfSituation(tax.CST, modelo) == IBSCBSGroup::kAjusteCompet)) {
    BindAssessmentMonth(x, adjustment.competApur);
    x.Key("vIBS", adjustment.vIBS);
    x.Key("vCBS", adjustment.vCBS);
  }
  Bind(x, tax.gEstornoCred);
  TgCredPresOper& credit = tax.gCredPresOper;
  if (const auto group = x.Object("gCredPresOper", IsPresent(credit))) {
    x.Key("vBCCredPres", credit.vBCCredPres);
    x.Key("cCredPres", credit.cCredPres, StrTocCredPres);
    BindPresumedCredit(x, "gIBSCredPres", credit.gIBSCredPres);
    BindPresumedCredit(x, "gCBSCredPres", credit.gCBSCredPres);
  }
}

// Totals

void Bind(json::Binder& x, TgIBSTot& total) {
  TgIBSUFTot& state = total.gIBSUFTot;
  if (const auto group = x.Object("gIBSUFTot", state.vIBSUF != 0)) {
    x.Key("vDif", state.vDif);
    x.Key("vDevTrib", state.vDevTrib);
    x.Key("vIBSUF", state.vIBSUF);
  }
  TgIBSMunTot& city = total.gIBSMunTot;
  if (const auto group = x.Object("gIBSMunTot", city.vIBSMun != 0)) {
    x.Key("vDif", city.vDif);
    x.Key("vDevTrib", city.vDevTrib);
    x.Key("vIBSMun", city.vIBSMun);
  }
  x.Key("vIBS", total.vIBS);
  x.Key("vCredPres", total.vCredPres);
  x.Key("vCredPresCondSus", total.vCredPresCondSus);
}

void Bind(json::Binder& x, TIBSCBSTot& total) {
  x.Key("vBCIBSCBS", total.vBCIBSCBS);
  if (const auto group = x.Object("gIBS", total.gIBS.vIBS != 0)) Bind(x, total.gIBS);
  TgCBSTot& cbs = total.gCBS;
  if (const auto group = x.Object("gCBS", cbs.vCBS != 0)) {
    x.Key("vDif", cbs.vDif);
    x.Key("vDevTrib", cbs.vDevTrib);
    x.Key("vCBS", cbs.vCBS);
    x.Key("vCredPres", cbs.vCredPres);
    x.Key("vCredPresCondSus", cbs.vCredPresCondSus);
  }
  TgMono& mono = total.gMono;
  if (const auto group = x.Object("gMono", AnyNonZero(mono.vIBSMono, mono.vCBSMono))) {
    x.Key("vIBSMono", mono.vIBSMono);
    x.Key("vCBSMono", mono.vCBSMono);
    x.Key("vIBSMonoReten", mono.vIBSMonoReten);
    x.Key("vCBSMonoReten", mono.vCBSMonoReten);
    x.Key("vIBSMonoRet", mono.vIBSMonoRet);
    x.Key("vCBSMonoRet", mono.vCBSMonoRet);
  }
  Bind(x, total.gEstornoCred);
}

}  // namespace

void BindReformIde(json::Binder& x, TIde& ide) {
  TgCompraGov& purchase = ide.gCompraGov;
  if (const auto group = x.Object("gCompraGov", purchase.tpEnteGov != tcgNenhum)) {
    x.Key("tpEnteGov", purchase.tpEnteGov, StrTotpEnteGov);
    x.Key("pRedutor", purchase.pRedutor);
    x.Key("tpOperGov", purchase.tpOperGov, StrTotpOperGov);
  }
  x.Texts("gPagAntecipado", ide.gPagAntecipado, &TgPagAntecipadoCollectionItem::refNFe);
}

void BindReformTaxes(json::Binder& x, TImposto& imposto, int modelo) {
  TgIS& selective = imposto.ISel;
  if (const auto group = x.Object("IS", selective.vBCIS != 0)) {
    x.Key("CSTIS", selective.CSTIS, StrToCSTIS);
    x.Key("cClassTribIS", selective.cClassTribIS);
    x.Key("vBCIS", selective.vBCIS);
    x.Key("pIS", selective.pIS);
    x.Key("pISEspec", selective.pISEspec);
    x.Key("uTrib", selective.uTrib);
    x.Key("qTrib", selective.qTrib);
    x.Key("vIS", selective.vIS);
  }
  if (const auto group = x.Object("IBSCBS", imposto.IBSCBS.CST != cstNenhum)) Bind(x, imposto.IBSCBS, modelo);
}

void BindReferencedItem(json::Binder& x, TDFeReferenciado& reference) {
  if (const auto group = x.Object("DFeReferenciado", IsPresent(reference))) {
    x.Key("chaveAcesso", reference.chaveAcesso);
    x.Key("nItem", reference.nItem);
  }
}

void BindReformTotals(json::Binder& x, TTotal& total) {
  if (const auto group = x.Object("ISTot", total.ISTot.vIS != 0)) x.Key("vIS", total.ISTot.vIS);
  if (const auto group = x.Object("IBSCBSTot", total.IBSCBSTot.vBCIBSCBS != 0)) Bind(x, total.IBSCBSTot);
}

}  // namespace zarvo::nfe
