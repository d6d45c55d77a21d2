// The ICMS, the ICMS of the state where the service ends, the federal taxes, and the IBS and CBS of the reform.
#include "base/decimal.h"
#include "base/text.h"
#include "cte/ini/sections.h"
#include "dfe/ini/common_groups.h"

namespace zarvo::cte {
namespace {

// BindTaxes compares the document's model with this value; a match is what makes BindFederal write
// infTribFed.
constexpr int kCTeOSModel = 67;

/// A situation's section counts when it gives its CST.
ini::Binder::Scope Situation(ini::Binder& x, std::string_view name, bool written) {
  // The two conditions serve the two directions: `written` decides whether the section is output,
  // and NotEmpty("CST") whether a section of the text is taken in. A section that has amounts but
  // no CST is therefore passed over.
  return x.Section(name, written, ini::NotEmpty("CST"));
}

// Binds the group's own CST and, when reading, copies it to SituTrib, the field that
// BindSituations uses to pick the section when writing. The copy runs one way: a caller that fills
// the model by hand must set both, since the written CST comes from the group.
void BindCST(ini::Binder& x, TICMS& icms, TCSTIcms& cst) {
  x.Key("CST", cst, StrToCSTICMS);
  if (x.Reading()) icms.SituTrib = cst;
}

// Takes the part that the ICMS groups share through TIcmsRelief, so the same two keys serve each
// group that passes itself here. ICMS00 and ICMSSN do not.
void BindRelief(ini::Binder& x, TIcmsRelief& relief) {
  BindAsCurrency(x, "vICMSDeson", relief.vICMSDeson);
  x.Key("cBenef", relief.cBenef);
}

// Tries each section in turn, not as alternatives. When a text fills several, each is read into
// its own group and the last one sets SituTrib: with ICMS00 and ICMS90 both filled, the result is
// the situation of ICMS90.
void BindSituations(ini::Binder& x, TICMS& icms) {
  // Copied before any group is bound, because reading changes SituTrib on the way. Each condition
  // below then tests the situation as it was on entry.
  const TCSTIcms situation = icms.SituTrib;
  if (const auto group = Situation(x, "ICMS00", situation == cst00)) {
    BindCST(x, icms, icms.ICMS00.CST);
    x.Key("vBC", icms.ICMS00.vBC);
    x.Key("pICMS", icms.ICMS00.pICMS);
    x.Key("vICMS", icms.ICMS00.vICMS);
  }
  if (const auto group = Situation(x, "ICMS20", situation == cst20)) {
    BindCST(x, icms, icms.ICMS20.CST);
    x.Key("pRedBC", icms.ICMS20.pRedBC);
    x.Key("vBC", icms.ICMS20.vBC);
    x.Key("pICMS", icms.ICMS20.pICMS);
    x.Key("vICMS", icms.ICMS20.vICMS);
    BindRelief(x, icms.ICMS20);
  }
  // Four situations share this section, and its CST key is what tells them apart. Reading
  // therefore takes SituTrib from the CST, not from the section's name.
  if (const auto group = Situation(x, "ICMS45", OneOf(situation, cst40, cst41, cst45, cst51))) {
    BindCST(x, icms, icms.ICMS45.CST);
    BindRelief(x, icms.ICMS45);
  }
  if (const auto group = Situation(x, "ICMS60", situation == cst60)) {
    BindCST(x, icms, icms.ICMS60.CST);
    x.Key("vBCSTRet", icms.ICMS60.vBCSTRet);
    x.Key("vICMSSTRet", icms.ICMS60.vICMSSTRet);
    x.Key("pICMSSTRet", icms.ICMS60.pICMSSTRet);
    x.Key("vCred", icms.ICMS60.vCred);
    BindRelief(x, icms.ICMS60);
  }
  if (const auto group = Situation(x, "ICMS90", situation == cst90)) {
    BindCST(x, icms, icms.ICMS90.CST);
    x.Key("pRedBC", icms.ICMS90.pRedBC);
    x.Key("vBC", icms.ICMS90.vBC);
    x.Key("pICMS", icms.ICMS90.pICMS);
    x.Key("vICMS", icms.ICMS90.vICMS);
    x.Key("vCred", icms.ICMS90.vCred);
    BindRelief(x, icms.ICMS90);
  }
  if (const auto group = Situation(x, "ICMSOutraUF", situation == cstICMSOutraUF)) {
    // BindCST is not used here, because it would set SituTrib to whatever the CST says. For this
    // group the section's name decides: SituTrib becomes cstICMSOutraUF, a situation that shares
    // the printed code 90 with cst90.
    x.Key("CST", icms.ICMSOutraUF.CST, StrToCSTICMS);
    if (x.Reading()) icms.SituTrib = cstICMSOutraUF;
    x.Key("pRedBCOutraUF", icms.ICMSOutraUF.pRedBCOutraUF);
    x.Key("vBCOutraUF", icms.ICMSOutraUF.vBCOutraUF);
    x.Key("pICMSOutraUF", icms.ICMSOutraUF.pICMSOutraUF);
    x.Key("vICMSOutraUF", icms.ICMSOutraUF.vICMSOutraUF);
    BindRelief(x, icms.ICMSOutraUF);
  }
  // This group has no CST, so indSN marks it instead. A missing or non-numeric indSN counts as 0,
  // and the section is then not read.
  const auto simple = [](const ini::Binder& y) { return StrToIntDef(y.Text("indSN"), 0) == 1; };
  // Writing needs both the situation and indSN equal to 1; one without the other gives no section.
  if (const auto group = x.Section("ICMSSN", situation == cstICMSSN && icms.ICMSSN.indSN == 1, simple)) {
    x.Key("indSN", icms.ICMSSN.indSN);
    if (x.Reading()) icms.SituTrib = cstICMSSN;
  }
}

/// Read only when one of its values is not 0, and then whole.
void BindDestinationState(ini::Binder& x, TICMSUFFim& tax) {
  const auto given = [](const ini::Binder& y) {
    // These are the same eight keys that are bound below. A key added there belongs here too, or a
    // section in which it alone is filled would be skipped. For example, pICMSInter=12 with the
    // rest at 0 is enough to read the whole section.
    for (const std::string_view key : {"pICMSInterPart", "vBCUFFim", "pFCPUFFim", "pICMSUFFim", "pICMSInter",
                                       "vFCPUFFim", "vICMSUFFim", "vICMSUFIni"}) {
      if (StringToFloatDef(y.Text(key), 0) != 0) return true;
    }
    return false;
  };
  // The `true` means that writing does not depend on the amounts: the section is output even when
  // they are all 0.
  const auto section = x.Section("ICMSUFFim", true, given);
  if (!section) return;
  x.Key("vBCUFFim", tax.vBCUFFim);
  x.Key("pFCPUFFim", tax.pFCPUFFim);
  x.Key("pICMSUFFim", tax.pICMSUFFim);
  x.Key("pICMSInter", tax.pICMSInter);
  x.Key("pICMSInterPart", tax.pICMSInterPart);
  x.Key("vFCPUFFim", tax.vFCPUFFim);
  x.Key("vICMSUFFim", tax.vICMSUFFim);
  x.Key("vICMSUFIni", tax.vICMSUFIni);
}

// The caller decides through `written`, since nothing in the amounts themselves is tested: a CT-e
// OS whose five values are 0 still gets the section.
void BindFederal(ini::Binder& x, TinfTribFed& tax, bool written) {
  const auto section = x.Section("infTribFed", written);
  if (!section) return;
  x.Key("vPIS", tax.vPIS);
  x.Key("vCOFINS", tax.vCOFINS);
  x.Key("vIR", tax.vIR);
  x.Key("vINSS", tax.vINSS);
  x.Key("vCSLL", tax.vCSLL);
}

/// A section below the reform's group is read only when it is there.
ini::Binder::Scope Group(ini::Binder& x, std::string_view name, bool written = true) {
  return x.Section(name, written, ini::SectionExists);
}

// The state and municipal groups use the same members, pIBS and vIBS, under different keys, so the
// rate and value are bound here by name and the rest is left to ini::Bind. All three groups take
// the default `written`, so they are output whenever BindReform gets past gIBSCBS.
void BindSpheres(ini::Binder& x, TgIBSCBS& tax) {
  if (const auto group = Group(x, "gIBSUF")) {
    x.Key("pIBSUF", tax.gIBSUF.pIBS);
    x.Key("vIBSUF", tax.gIBSUF.vIBS);
    ini::Bind(x, tax.gIBSUF);
  }
  if (const auto group = Group(x, "gIBSMun")) {
    x.Key("pIBSMun", tax.gIBSMun.pIBS);
    x.Key("vIBSMun", tax.gIBSMun.vIBS);
    ini::Bind(x, tax.gIBSMun);
  }
  if (const auto group = Group(x, "gCBS")) {
    x.Key("pCBS", tax.gCBS.pCBS);
    x.Key("vCBS", tax.gCBS.vCBS);
    ini::Bind(x, tax.gCBS);
  }
}

// A situation without a base, such as 410, is still written with its CST and class.
void BindReform(ini::Binder& x, TIBSCBS& tax) {
  TgIBSCBS& group = tax.gIBSCBS;
  // Either sign is enough to write the section: a base above 0, or a CST that has been set.
  const auto section = Group(x, "IBSCBS", group.vBC > 0 || tax.CST != cstNenhum);
  if (!section) return;
  // The texts "000" and "000001" are the fallbacks for a CST or class that is not given.
  x.Key("CST", tax.CST, StrToCSTIBSCBS, "000");
  x.Key("cClassTrib", tax.cClassTrib, "000001");
  x.Key("indDoacao", tax.indDoacao, StrToTIndicadorEx);
  // Everything from here on lies under gIBSCBS. With a base of 0 the writer stops at this point,
  // so the subgroups below are not output even if they hold values.
  const auto amounts = Group(x, "gIBSCBS", group.vBC > 0);
  if (!amounts) return;
  x.Key("vBC", group.vBC);
  x.Key("vIBS", group.vIBS);
  BindSpheres(x, group);
  // A CSTReg alone is enough, so a regular taxation whose state rate is 0 is still written.
  const bool regular = group.gTribRegular.pAliqEfetRegIBSUF > 0 || group.gTribRegular.CSTReg != cstNenhum;
  if (const auto g = Group(x, "gTribRegular", regular)) ini::Bind(x, group.gTribRegular, "000", "000001");
  if (const auto g = Group(x, "gTribCompraGov", group.gTribCompraGov.pAliqIBSUF > 0)) {
    ini::Bind(x, group.gTribCompraGov);
  }
  // Either credit is enough: a reversal of CBS only, with vIBSEstCred at 0, is still written.
  const bool reversal = group.gEstornoCred.vIBSEstCred > 0 || group.gEstornoCred.vCBSEstCred > 0;
  if (const auto g = Group(x, "gEstornoCred", reversal)) ini::Bind(x, group.gEstornoCred);
}

}  // namespace

void BindTaxes(ini::Binder& x, TImp& imp, int modelo) {
  // These hold what the ICMS section gives until the Imp section is bound, where they serve as
  // fallbacks.
  Currency total;
  std::string remark;
  // Restricted to reading, so that writing does not produce an ICMS section; the two values are
  // output under Imp alone.
  if (x.Reading()) {
    // Older texts give these two in the section of the ICMS.
    const auto section = x.Section("ICMS");
    x.Key("vTotTrib", total);
    x.Key("infAdFisco", remark);
  }
  if (const auto section = x.Section("Imp")) {
    // A value given under Imp wins over the one from ICMS. If only ICMS gives vTotTrib=10, that 10
    // is what reaches imp.vTotTrib.
    x.Key("vTotTrib", imp.vTotTrib, total);
    x.Key("infAdFisco", imp.infAdFisco, remark);
    x.Key("vTotDFe", imp.vTotDFe);
  }
  BindSituations(x, imp.ICMS);
  BindDestinationState(x, imp.ICMSUFFim);
  BindFederal(x, imp.infTribFed, modelo == kCTeOSModel);
  BindReform(x, imp.IBSCBS);
}

}  // namespace zarvo::cte
