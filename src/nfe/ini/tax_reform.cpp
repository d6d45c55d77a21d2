// The selective tax, the IBS and the CBS, of an item and in total. A section is read when it and its parent are there.
#include "dfe/ini/common_groups.h"
#include "nfe/ini/sections.h"
#include "nfe/model/tax_reform_rules.h"

namespace zarvo::nfe {
namespace {

ini::Binder::Scope Group(ini::Binder& x, std::string_view name, bool written = true) {
  return x.Section(name, written, ini::SectionExists);
}

void Bind(ini::Binder& x, TgIS& tax) {
  x.Key("CSTIS", tax.CSTIS, StrToCSTIS);
  x.Key("cClassTribIS", tax.cClassTribIS);
  x.Key("vBCIS", tax.vBCIS);
  x.Key("pIS", tax.pIS);
  x.Key("pISEspec", tax.pISEspec);
  x.Key("uTrib", tax.uTrib);
  x.Key("qTrib", tax.qTrib);
  x.Key("vIS", tax.vIS);
}

void Bind(ini::Binder& x, TgIBSCBS& tax) {
  x.Key("vBC", tax.vBC);
  x.Key("vIBS", tax.vIBS);
  if (const auto group = Group(x, "gIBSUF")) {
    x.Key("pIBSUF", tax.gIBSUF.pIBSUF);
    x.Key("vIBSUF", tax.gIBSUF.vIBSUF);
    Bind(x, tax.gIBSUF);
  }
  if (const auto group = Group(x, "gIBSMun")) {
    x.Key("pIBSMun", tax.gIBSMun.pIBSMun);
    x.Key("vIBSMun", tax.gIBSMun.vIBSMun);
    Bind(x, tax.gIBSMun);
  }
  if (const auto group = Group(x, "gCBS")) {
    x.Key("pCBS", tax.gCBS.pCBS);
    x.Key("vCBS", tax.gCBS.vCBS);
    Bind(x, tax.gCBS);
  }
  const bool regular = IsPresent(tax.gTribRegular) || tax.gTribRegular.pAliqEfetRegIBSUF > 0;
  if (const auto group = Group(x, "gTribRegular", regular)) Bind(x, tax.gTribRegular);
  if (const auto group = Group(x, "gTribCompraGov", IsPresent(tax.gTribCompraGov))) Bind(x, tax.gTribCompraGov);
}

void Bind(ini::Binder& x, TgIBSCBSMono& tax) {
  x.Key("vTotIBSMonoItem", tax.vTotIBSMonoItem);
  x.Key("vTotCBSMonoItem", tax.vTotCBSMonoItem);
  if (const auto group = Group(x, "gMonoPadrao")) {
    x.Key("qBCMono", tax.gMonoPadrao.qBCMono);
    x.Key("adRemIBS", tax.gMonoPadrao.adRemIBS);
    x.Key("adRemCBS", tax.gMonoPadrao.adRemCBS);
    x.Key("vIBSMono", tax.gMonoPadrao.vIBSMono);
    x.Key("vCBSMono", tax.gMonoPadrao.vCBSMono);
  }
  if (const auto group = Group(x, "gMonoReten")) {
    x.Key("qBCMonoReten", tax.gMonoReten.qBCMonoReten);
    x.Key("adRemIBSReten", tax.gMonoReten.adRemIBSReten);
    x.Key("vIBSMonoReten", tax.gMonoReten.vIBSMonoReten);
    x.Key("adRemCBSReten", tax.gMonoReten.adRemCBSReten);
    x.Key("vCBSMonoReten", tax.gMonoReten.vCBSMonoReten);
  }
  if (const auto group = Group(x, "gMonoRet")) {
    x.Key("qBCMonoRet", tax.gMonoRet.qBCMonoRet);
    x.Key("adRemIBSRet", tax.gMonoRet.adRemIBSRet);
    x.Key("vIBSMonoRet", tax.gMonoRet.vIBSMonoRet);
    x.Key("adRemCBSRet", tax.gMonoRet.adRemCBSRet);
    x.Key("vCBSMonoRet", tax.gMonoRet.vCBSMonoRet);
  }
  if (const auto group = Group(x, "gMonoDif")) {
    x.Key("pDifIBS", tax.gMonoDif.pDifIBS);
    x.Key("vIBSMonoDif", tax.gMonoDif.vIBSMonoDif);
    x.Key("pDifCBS", tax.gMonoDif.pDifCBS);
    x.Key("vCBSMonoDif", tax.gMonoDif.vCBSMonoDif);
  }
}

void BindPresumedCredit(ini::Binder& x, std::string_view name, TgIBSCBSCredPres& credit) {
  const auto group = Group(x, name, IsPresent(credit));
  if (!group) return;
  x.Key("pCredPres", credit.pCredPres);
  if (x.When(credit.vCredPres > 0)) x.Key("vCredPres", credit.vCredPres);
  if (x.When(credit.vCredPres <= 0 || credit.vCredPresCondSus > 0)) x.Key("vCredPresCondSus", credit.vCredPresCondSus);
}

void BindCredits(ini::Binder& x, TIBSCBS& tax) {
  if (const auto group = Group(x, "gEstornoCred", IsPresent(tax.gEstornoCred))) Bind(x, tax.gEstornoCred);
  if (const auto group = Group(x, "gCredPresOper", IsPresent(tax.gCredPresOper))) {
    x.Key("vBCCredPres", tax.gCredPresOper.vBCCredPres);
    x.Key("cCredPres", tax.gCredPresOper.cCredPres, StrTocCredPres);
    BindPresumedCredit(x, "gIBSCredPres", tax.gCredPresOper.gIBSCredPres);
    BindPresumedCredit(x, "gCBSCredPres", tax.gCredPresOper.gCBSCredPres);
  }
  if (const auto group = Group(x, "gCredPresIBSZFM", !IsPresent(tax.gCredPresOper))) {
    x.Date("competApur", tax.gCredPresIBSZFM.competApur);
    x.Key("tpCredPresIBSZFM", tax.gCredPresIBSZFM.tpCredPresIBSZFM, StrToTpCredPresIBSZFM);
    x.Key("vCredPresIBSZFM", tax.gCredPresIBSZFM.vCredPresIBSZFM);
  }
}

void Bind(ini::Binder& x, TIBSCBS& tax, int modelo) {
  using enum IBSCBSGroup;
  x.Key("CST", tax.CST, StrToCSTIBSCBS);
  x.Key("cClassTrib", tax.cClassTrib);
  x.Key("indDoacao", tax.indDoacao, StrToTIndicadorEx);
  const IBSCBSGroup chosen = GroupOfSituation(tax.CST, modelo);
  if (const auto group = Group(x, "gIBSCBS", chosen == kIBSCBS)) Bind(x, tax.gIBSCBS);
  if (const auto group = Group(x, "gIBSCBSMono", chosen == kMono)) Bind(x, tax.gIBSCBSMono);
  if (const auto group = Group(x, "gTransfCred", chosen == kTransfCred)) {
    x.Key("vIBS", tax.gTransfCred.vIBS);
    x.Key("vCBS", tax.gTransfCred.vCBS);
  }
  if (const auto group = Group(x, "gAjusteCompet", chosen == kAjusteCompet)) {
    x.Date("competApur", tax.gAjusteCompet.competApur);
    x.Key("vIBS", tax.gAjusteCompet.vIBS);
    x.Key("vCBS", tax.gAjusteCompet.vCBS);
  }
  BindCredits(x, tax);
}

void Bind(ini::Binder& x, TgIBSTot& total) {
  x.Key("vIBS", total.vIBS);
  x.Key("vCredPres", total.vCredPres);
  x.Key("vCredPresCondSus", total.vCredPresCondSus);
  if (const auto group = Group(x, "gIBSUFTot")) {
    x.Key("vDif", total.gIBSUFTot.vDif);
    x.Key("vDevTrib", total.gIBSUFTot.vDevTrib);
    x.Key("vIBSUF", total.gIBSUFTot.vIBSUF);
  }
  if (const auto group = Group(x, "gIBSMunTot")) {
    x.Key("vDif", total.gIBSMunTot.vDif);
    x.Key("vDevTrib", total.gIBSMunTot.vDevTrib);
    x.Key("vIBSMun", total.gIBSMunTot.vIBSMun);
  }
}

void Bind(ini::Binder& x, TIBSCBSTot& total) {
  x.Key("vBCIBSCBS", total.vBCIBSCBS);
  if (const auto group = Group(x, "gIBS", IsPresent(total.gIBS))) Bind(x, total.gIBS);
  if (const auto group = Group(x, "gCBSTot", IsPresent(total.gCBS))) {
    x.Key("vDif", total.gCBS.vDif);
    x.Key("vDevTrib", total.gCBS.vDevTrib);
    x.Key("vCBS", total.gCBS.vCBS);
    x.Key("vCredPres", total.gCBS.vCredPres);
    x.Key("vCredPresCondSus", total.gCBS.vCredPresCondSus);
  }
  if (const auto group = Group(x, "gMono", IsPresent(total.gMono))) {
    x.Key("vIBSMono", total.gMono.vIBSMono);
    x.Key("vCBSMono", total.gMono.vCBSMono);
    x.Key("vIBSMonoReten", total.gMono.vIBSMonoReten);
    x.Key("vCBSMonoReten", total.gMono.vCBSMonoReten);
    x.Key("vIBSMonoRet", total.gMono.vIBSMonoRet);
    x.Key("vCBSMonoRet", total.gMono.vCBSMonoRet);
  }
  if (const auto group = Group(x, "gEstornoCredTot", IsPresent(total.gEstornoCred))) Bind(x, total.gEstornoCred);
}

bool HasAmounts(const TIBSCBSTot& total) {
  return total.vBCIBSCBS > 0 || IsPresent(total.gIBS) || IsPresent(total.gCBS) || IsPresent(total.gMono) ||
         IsPresent(total.gEstornoCred);
}

}  // namespace

void BindReformTaxes(ini::Binder& x, TImposto& imposto, int modelo) {
  if (const auto group = Group(x, "IS", IsPresent(imposto.ISel))) Bind(x, imposto.ISel);
  if (const auto group = Group(x, "IBSCBS", IsPresent(imposto.IBSCBS))) Bind(x, imposto.IBSCBS, modelo);
}

void BindReformTotals(ini::Binder& x, TTotal& total) {
  if (const auto group = Group(x, "ISTot", IsPresent(total.ISTot))) x.Key("vIS", total.ISTot.vIS);
  if (const auto group = Group(x, "IBSCBSTot", HasAmounts(total.IBSCBSTot))) Bind(x, total.IBSCBSTot);
}

}  // namespace zarvo::nfe
