// An item's ICMS: one section with every key, whatever the situation.
#include "base/decimal.h"
#include "nfe/ini/sections.h"
#include "nfe/model/icms_rules.h"

namespace zarvo::nfe {
namespace {

/// The newer situations, which other programs neither write nor read: they are written empty, and read all the same.
constexpr auto kNewerCodes = Codes<TCSTIcms>("TCSTIcms", {{cst01, "01"},
                                                          {cst12, "12"},
                                                          {cst13, "13"},
                                                          {cst14, "14"},
                                                          {cst21, "21"},
                                                          {cst72, "72"},
                                                          {cst73, "73"},
                                                          {cst74, "74"}});

/// The values that share an XML code are written with it, as other programs read them, and told apart again by the
/// rest of the section once it is read.
void BindSituation(ini::Binder& x, TCSTIcms& cst) {
  // One Key call cannot serve here, because the two directions use different tables: writing knows
  // only CSTICMSToStr, while reading tries kNewerCodes first.
  if (x.Writing()) {
    x.Write("CST", CSTICMSToStr(cst));
  } else {
    // The section also opens for a text that has only "CSOSN", so the situation may be missing; it
    // then counts as "00".
    const std::string code = x.Text("CST", "00");
    // "12" is found in the table and gives cst12; "60" is not there and falls to StrToCSTICMS. The
    // argument of value_or is evaluated in either case, so StrToCSTICMS is also called with the
    // newer codes and has to bear them.
    cst = Lenient(kNewerCodes).Find(code).value_or(StrToCSTICMS(code));
  }
}

// The situation is bound among the other keys but selects none of them. What is read here, under
// the layout's name or the older one, stays as it is even if BindICMS changes the situation
// afterwards.
void BindOwnOperation(ini::Binder& x, TICMS& icms) {
  x.Key({"orig", "Origem"}, icms.orig, StrToOrig, "0");
  BindSituation(x, icms.CST);
  x.Key("CSOSN", icms.CSOSN, StrToCSOSN);
  x.Key({"modBC", "Modalidade"}, icms.modBC, StrTomodBC, "0");
  x.Key({"pRedBC", "PercentualReducao"}, icms.pRedBC);
  x.Key("cBenefRBC", icms.cBenefRBC);
  x.Key({"vBC", "ValorBase"}, icms.vBC);
  x.Key({"pICMS", "Aliquota"}, icms.pICMS);
  x.Key({"vICMS", "Valor"}, icms.vICMS);
  x.Key({"vBCFCP", "ValorBaseFCP"}, icms.vBCFCP);
  x.Key({"pFCP", "PercentualFCP"}, icms.pFCP);
  x.Key({"vFCP", "ValorFCP"}, icms.vFCP);
}

// Tax charged now and tax retained before (the names in "Ret") have members of their own, so a
// section that carries both keeps them apart.
void BindSubstitution(ini::Binder& x, TICMS& icms) {
  x.Key({"modBCST", "ModalidadeST"}, icms.modBCST, StrTomodBCST, "0");
  x.Key({"pMVAST", "PercentualMargemST"}, icms.pMVAST);
  x.Key({"pRedBCST", "PercentualReducaoST"}, icms.pRedBCST);
  x.Key({"vBCST", "ValorBaseST"}, icms.vBCST);
  x.Key({"pICMSST", "AliquotaST"}, icms.pICMSST);
  x.Key({"vICMSST", "ValorST"}, icms.vICMSST);
  x.Key({"vBCFCPST", "ValorBaseFCPST"}, icms.vBCFCPST);
  x.Key({"pFCPST", "PercentualFCPST"}, icms.pFCPST);
  x.Key({"vFCPST", "ValorFCPST"}, icms.vFCPST);
  x.Key("UFST", icms.UFST);
  x.Key("pBCOp", icms.pBCOp);
  x.Key("vBCSTRet", icms.vBCSTRet);
  x.Key("pST", icms.pST);
  x.Key("vICMSSTRet", icms.vICMSSTRet);
  x.Key({"vBCFCPSTRet", "ValorBaseFCPSTRes"}, icms.vBCFCPSTRet);
  x.Key({"pFCPSTRet", "PercentualFCPSTRet"}, icms.pFCPSTRet);
  x.Key({"vFCPSTRet", "ValorFCPSTRet"}, icms.vFCPSTRet);
}

void BindAdjustments(ini::Binder& x, TICMS& icms) {
  x.Key("motDesICMS", icms.motDesICMS, StrTomotDesICMS, "0");
  x.Key("pCredSN", icms.pCredSN);
  x.Key("vCredICMSSN", icms.vCredICMSSN);
  // This base and the tax below it do more than carry amounts: once read, either of them being
  // other than zero lets SituationOfSection turn situation 41 or 60 into its passed-on form.
  x.Key("vBCSTDest", icms.vBCSTDest);
  x.Key("vICMSSTDest", icms.vICMSSTDest);
  x.Key("vICMSDeson", icms.vICMSDeson);
  x.Key("vICMSOp", icms.vICMSOp);
  x.Key("pDif", icms.pDif);
  x.Key("vICMSDif", icms.vICMSDif);
  x.Key("pRedBCEfet", icms.pRedBCEfet);
  x.Key("vBCEfet", icms.vBCEfet);
  x.Key("pICMSEfet", icms.pICMSEfet);
  x.Key("vICMSEfet", icms.vICMSEfet);
  x.Key("vICMSSubstituto", icms.vICMSSubstituto);
  x.Key("vICMSSTDeson", icms.vICMSSTDeson);
  // The reason for the relief of substituted tax shares its codes with motDesICMS but has its own
  // key, so that one may be given without the other.
  x.Key("motDesICMSST", icms.motDesICMSST, StrTomotDesICMS, "0");
  x.Key("pFCPDif", icms.pFCPDif);
  x.Key("vFCPDif", icms.vFCPDif);
  x.Key("vFCPEfet", icms.vFCPEfet);
}

// Quantities, rates and values are carried as given. Nothing is multiplied or compared here, so a
// value that does not match its quantity and rate passes unchanged.
void BindSinglePhase(ini::Binder& x, TICMS& icms) {
  x.Key("adRemICMS", icms.adRemICMS);
  x.Key("vICMSMono", icms.vICMSMono);
  x.Key("adRemICMSReten", icms.adRemICMSReten);
  x.Key("vICMSMonoReten", icms.vICMSMonoReten);
  x.Key("vICMSMonoDif", icms.vICMSMonoDif);
  x.Key("adRemICMSRet", icms.adRemICMSRet);
  x.Key("vICMSMonoRet", icms.vICMSMonoRet);
  x.Key("qBCMono", icms.qBCMono);
  x.Key("qBCMonoReten", icms.qBCMonoReten);
  x.Key("pRedAdRem", icms.pRedAdRem);
  x.Key("motRedAdRem", icms.motRedAdRem, StrTomotRedAdRem, "0");
  x.Key("qBCMonoRet", icms.qBCMonoRet);
  x.Key("vICMSMonoOp", icms.vICMSMonoOp);
  x.Key("qBCMonoDif", icms.qBCMonoDif);
  x.Key("adRemICMSDif", icms.adRemICMSDif);
}

/// A share between states names its state or its share; tax passed on, what the state of destination is owed.
TCSTIcms SituationOfSection(const TICMS& icms) {
  // One of the two amounts is enough. "41" with a vICMSSTDest of 10.00 becomes cstRep41; "41" with
  // both at zero goes on to SituationOfGroup, as does a situation other than 41 and 60.
  const bool passed_on = AnyNonZero(icms.vBCSTDest, icms.vICMSSTDest);
  if (passed_on && icms.CST == cst41) return cstRep41;
  if (passed_on && icms.CST == cst60) return cstRep60;
  return SituationOfGroup(icms);
}

}  // namespace

void BindICMS(ini::Binder& x, TICMS& icms) {
  // The section is written for any item. On reading, one that has neither "CST" nor "CSOSN" is
  // passed over, and the item's ICMS stays as it was.
  const auto section = x.Section("ICMS", true, EitherFilled("CST", "CSOSN"));
  if (!section) return;
  BindOwnOperation(x, icms);
  BindSubstitution(x, icms);
  BindAdjustments(x, icms);
  BindSinglePhase(x, icms);
  x.Key("indDeduzDeson", icms.indDeduzDeson, StrToTIndicadorEx);
  // This has to come last, because it weighs amounts that the calls above have just read. It is
  // kept to reading, since the writer promises not to change the note, and here it would replace
  // the situation of the note being written.
  if (x.Reading()) icms.CST = SituationOfSection(icms);
}

}  // namespace zarvo::nfe
