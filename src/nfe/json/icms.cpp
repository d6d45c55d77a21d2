// An item's "ICMS": one object inside it, under the key of the group that the situation and the regime choose.
#include <array>
#include <string_view>

#include "base/decimal.h"
#include "nfe/json/groups.h"
#include "nfe/model/icms_rules.h"

namespace zarvo::nfe {
namespace {

// The runs of keys that several groups share. A run under a condition is also written when any of its own values is.

void BindOwnOperation(json::Binder& x, TICMS& icms, bool reduction) {
  x.Key("modBC", icms.modBC, StrTomodBC);
  // ICMS00 and ICMS10 pass false, so their writer leaves the reduction out. ReadFields passes
  // true, as it reads for whichever group is there.
  if (x.When(reduction)) x.Key("pRedBC", icms.pRedBC);
  x.Key("vBC", icms.vBC);
  x.Key("pICMS", icms.pICMS);
  x.Key("vICMS", icms.vICMS);
}

// Kept apart from BindFund because BindICMS90 also asks it, to decide on the run that comes before
// the fund.
bool HasFund(const TICMS& icms) { return AnyPositive(icms.vBCFCP, icms.pFCP, icms.vFCP); }

bool HasSubstitutionFund(const TICMS& icms) { return AnyPositive(icms.vBCFCPST, icms.pFCPST, icms.vFCPST); }

void BindFund(json::Binder& x, TICMS& icms) {
  // The condition is for the writer. ReadFields calls this run for whichever group it finds, with
  // the three members possibly still zero, and counts on getting past the test.
  if (!x.When(HasFund(icms))) return;
  x.Key("vBCFCP", icms.vBCFCP);
  x.Key("pFCP", icms.pFCP);
  x.Key("vFCP", icms.vFCP);
}

void BindSubstitutionFund(json::Binder& x, TICMS& icms) {
  if (!x.When(HasSubstitutionFund(icms))) return;
  x.Key("vBCFCPST", icms.vBCFCPST);
  x.Key("pFCPST", icms.pFCPST);
  x.Key("vFCPST", icms.vFCPST);
}

// The mode of the base is left out of the test: modBCST is an enumeration and holds some value
// even without a substitution, so only the rates and amounts tell.
bool HasSubstitution(const TICMS& icms) {
  return AnyPositive(icms.pMVAST, icms.pRedBCST, icms.vBCST, icms.pICMSST, icms.vICMSST);
}

void BindSubstitution(json::Binder& x, TICMS& icms) {
  x.Key("modBCST", icms.modBCST, StrTomodBCST);
  x.Key("pMVAST", icms.pMVAST);
  x.Key("pRedBCST", icms.pRedBCST);
  x.Key("vBCST", icms.vBCST);
  x.Key("pICMSST", icms.pICMSST);
  x.Key("vICMSST", icms.vICMSST);
}

// ICMS40 passes true for `always`, as this run is all it holds after the situation. Elsewhere the
// value decides for all three keys: with vICMSDeson at 0 and a reason set, ICMS20 writes none of
// them.
void BindExemption(json::Binder& x, TICMS& icms, bool always = false) {
  if (!x.When(always || icms.vICMSDeson > 0)) return;
  x.Key("vICMSDeson", icms.vICMSDeson);
  x.Key("motDesICMS", icms.motDesICMS, StrTomotDesICMS);
  x.Key("indDeduzDeson", icms.indDeduzDeson, StrToIndicadorEx);
}

// The reason has a member of its own but shares the code table of motDesICMS. ICMS10 asks for the
// run whatever the value; ICMS70 and ICMS90 wait for a positive one.
void BindSubstitutionExemption(json::Binder& x, TICMS& icms, bool always = false) {
  if (!x.When(always || icms.vICMSSTDeson > 0)) return;
  x.Key("vICMSSTDeson", icms.vICMSSTDeson);
  x.Key("motDesICMSST", icms.motDesICMSST, StrTomotDesICMS);
}

// Serves ICMS60 and ICMSSN500, where the run may be left out. BindICMSST binds the same four keys
// itself because there they carry no condition, so a key added here has to be considered there
// too.
void BindRetained(json::Binder& x, TICMS& icms) {
  if (x.When(AnyPositive(icms.vBCSTRet, icms.pST, icms.vICMSSubstituto, icms.vICMSSTRet))) {
    x.Key("vBCSTRet", icms.vBCSTRet);
    x.Key("pST", icms.pST);
    x.Key("vICMSSubstituto", icms.vICMSSubstituto);
    x.Key("vICMSSTRet", icms.vICMSSTRet);
  }
}

void BindRetainedFund(json::Binder& x, TICMS& icms) {
  if (!x.When(AnyPositive(icms.vBCFCPSTRet, icms.pFCPSTRet, icms.vFCPSTRet))) return;
  x.Key("vBCFCPSTRet", icms.vBCFCPSTRet);
  x.Key("pFCPSTRet", icms.pFCPSTRet);
  x.Key("vFCPSTRet", icms.vFCPSTRet);
}

void BindEffectiveTax(json::Binder& x, TICMS& icms) {
  if (!x.When(AnyPositive(icms.pRedBCEfet, icms.vBCEfet, icms.pICMSEfet, icms.vICMSEfet))) return;
  x.Key("pRedBCEfet", icms.pRedBCEfet);
  x.Key("vBCEfet", icms.vBCEfet);
  x.Key("pICMSEfet", icms.pICMSEfet);
  x.Key("vICMSEfet", icms.vICMSEfet);
}

// Carries no condition of its own: ICMSSN101 and ICMSSN201 write the credit as it stands, and
// BindICMSSN900 puts its own test around the call. The signature fits Group::bind, which lets it
// serve as the whole body of ICMSSN101.
void BindCredit(json::Binder& x, TICMS& icms) {
  x.Key("pCredSN", icms.pCredSN);
  x.Key("vCredICMSSN", icms.vCredICMSSN);
}

// The groups, each after "orig" and "CST" or "CSOSN"

void BindICMS00(json::Binder& x, TICMS& icms) {
  BindOwnOperation(x, icms, false);
  // This group has no key for the fund's base, so BindFund does not fit, and a vBCFCP without a
  // rate or a value does not open the pair.
  if (x.When(AnyPositive(icms.pFCP, icms.vFCP))) {
    x.Key("pFCP", icms.pFCP);
    x.Key("vFCP", icms.vFCP);
  }
}

void BindICMS10(json::Binder& x, TICMS& icms) {
  BindOwnOperation(x, icms, false);
  BindFund(x, icms);
  BindSubstitution(x, icms);
  BindSubstitutionFund(x, icms);
  BindSubstitutionExemption(x, icms, true);
}

void BindICMS20(json::Binder& x, TICMS& icms) {
  BindOwnOperation(x, icms, true);
  BindFund(x, icms);
  BindExemption(x, icms);
}

void BindICMS30(json::Binder& x, TICMS& icms) {
  BindSubstitution(x, icms);
  BindSubstitutionFund(x, icms);
  BindExemption(x, icms);
}

void BindICMS40(json::Binder& x, TICMS& icms) { BindExemption(x, icms, true); }

// Spelled out instead of calling BindOwnOperation, because cBenefRBC stands between the reduction
// and the base, and the deferral between the rate and the tax due.
void BindICMS51(json::Binder& x, TICMS& icms) {
  x.Key("modBC", icms.modBC, StrTomodBC);
  x.Key("pRedBC", icms.pRedBC);
  x.Key("cBenefRBC", icms.cBenefRBC);
  x.Key("vBC", icms.vBC);
  x.Key("pICMS", icms.pICMS);
  x.Key("vICMSOp", icms.vICMSOp);
  x.Key("pDif", icms.pDif);
  x.Key("vICMSDif", icms.vICMSDif);
  x.Key("vICMS", icms.vICMS);
  BindFund(x, icms);
  if (x.When(AnyPositive(icms.pFCPDif, icms.vFCPDif, icms.vFCPEfet))) {
    x.Key("pFCPDif", icms.pFCPDif);
    x.Key("vFCPDif", icms.vFCPDif);
    x.Key("vFCPEfet", icms.vFCPEfet);
  }
}

// Also the body of ICMSSN500, so a change here reaches issuers who are written by CSOSN. The three
// runs are independent, and with no positive value in them the group holds just the origin and the
// situation.
void BindICMS60(json::Binder& x, TICMS& icms) {
  BindRetained(x, icms);
  BindRetainedFund(x, icms);
  BindEffectiveTax(x, icms);
}

void BindICMS70(json::Binder& x, TICMS& icms) {
  BindOwnOperation(x, icms, true);
  BindFund(x, icms);
  BindSubstitution(x, icms);
  BindSubstitutionFund(x, icms);
  BindExemption(x, icms);
  BindSubstitutionExemption(x, icms);
}

void BindICMS90(json::Binder& x, TICMS& icms) {
  // A fund alone opens the run as well: with vFCP at 2 and the other amounts at 0, HasFund is true
  // and the keys of the operation are written ahead of those of the fund.
  if (x.When(AnyPositive(icms.pRedBC, icms.vBC, icms.pICMS, icms.vICMS) || HasFund(icms))) {
    BindOwnOperation(x, icms, true);
    BindFund(x, icms);
  }
  // The same pairing for the substitution: its fund is not written without the keys of the
  // substitution itself.
  if (x.When(HasSubstitution(icms) || HasSubstitutionFund(icms))) {
    BindSubstitution(x, icms);
    BindSubstitutionFund(x, icms);
  }
  BindExemption(x, icms);
  BindSubstitutionExemption(x, icms);
}

// The base comes before the reduction here, the other way round from BindOwnOperation, so the keys
// are listed one by one.
void BindICMSPart(json::Binder& x, TICMS& icms) {
  x.Key("modBC", icms.modBC, StrTomodBC);
  x.Key("vBC", icms.vBC);
  x.Key("pRedBC", icms.pRedBC);
  x.Key("pICMS", icms.pICMS);
  x.Key("vICMS", icms.vICMS);
  BindSubstitution(x, icms);
  x.Key("pBCOp", icms.pBCOp);
  x.Key("UFST", icms.UFST);
  BindSubstitutionFund(x, icms);
}

void BindICMSST(json::Binder& x, TICMS& icms) {
  x.Key("vBCSTRet", icms.vBCSTRet);
  x.Key("pST", icms.pST);
  x.Key("vICMSSubstituto", icms.vICMSSubstituto);
  x.Key("vICMSSTRet", icms.vICMSSTRet);
  BindRetainedFund(x, icms);
  x.Key("vBCSTDest", icms.vBCSTDest);
  x.Key("vICMSSTDest", icms.vICMSSTDest);
  BindEffectiveTax(x, icms);
}

void BindICMS02(json::Binder& x, TICMS& icms) {
  x.Key("qBCMono", icms.qBCMono);
  x.Key("adRemICMS", icms.adRemICMS);
  x.Key("vICMSMono", icms.vICMSMono);
}

// Extends the keys of ICMS02 with those of the retained tax. ReadFields calls this method to cover
// both groups at once.
void BindICMS15(json::Binder& x, TICMS& icms) {
  BindICMS02(x, icms);
  x.Key("qBCMonoReten", icms.qBCMonoReten);
  x.Key("adRemICMSReten", icms.adRemICMSReten);
  x.Key("vICMSMonoReten", icms.vICMSMonoReten);
  if (x.When(icms.pRedAdRem > 0)) {
    // Has to be bound before the reason, since the reader tests the value that this line has just
    // read.
    x.Key("pRedAdRem", icms.pRedAdRem);
    // A reason without a reduction is none.
    if (x.ReadWhen(icms.pRedAdRem != 0)) x.Key("motRedAdRem", icms.motRedAdRem, StrTomotRedAdRem);
  }
}

void BindICMS53(json::Binder& x, TICMS& icms) {
  x.Key("qBCMono", icms.qBCMono);
  x.Key("adRemICMS", icms.adRemICMS);
  x.Key("vICMSMonoOp", icms.vICMSMonoOp);
  // The same member as the deferral of ICMS51, which is why ReadFields binds "pDif" once for both
  // groups.
  x.Key("pDif", icms.pDif);
  x.Key("vICMSMonoDif", icms.vICMSMonoDif);
  x.Key("vICMSMono", icms.vICMSMono);
  x.Key("qBCMonoDif", icms.qBCMonoDif);
  x.Key("adRemICMSDif", icms.adRemICMSDif);
}

void BindICMS61(json::Binder& x, TICMS& icms) {
  x.Key("qBCMonoRet", icms.qBCMonoRet);
  x.Key("adRemICMSRet", icms.adRemICMSRet);
  x.Key("vICMSMonoRet", icms.vICMSMonoRet);
}

void BindICMSSN201(json::Binder& x, TICMS& icms) {
  BindSubstitution(x, icms);
  BindSubstitutionFund(x, icms);
  BindCredit(x, icms);
}

void BindICMSSN202(json::Binder& x, TICMS& icms) {
  BindSubstitution(x, icms);
  BindSubstitutionFund(x, icms);
}

void BindICMSSN900(json::Binder& x, TICMS& icms) {
  if (x.When(AnyPositive(icms.vBC, icms.pRedBC, icms.pICMS, icms.vICMS))) {
    x.Key("modBC", icms.modBC, StrTomodBC);
    x.Key("vBC", icms.vBC);
    x.Key("pRedBC", icms.pRedBC);
    x.Key("pICMS", icms.pICMS);
    x.Key("vICMS", icms.vICMS);
  }
  // Unlike BindICMS90, this does not look at the substitution fund: a fund alone is written by the
  // next call without the keys of the substitution.
  if (x.When(HasSubstitution(icms))) BindSubstitution(x, icms);
  BindSubstitutionFund(x, icms);
  if (x.When(AnyPositive(icms.pCredSN, icms.vCredICMSSN))) BindCredit(x, icms);
}

struct Group {
  // Points at a string literal, so the view stays valid after the functions below return.
  std::string_view key;
  /// What follows "orig" and "CST" or "CSOSN".
  void (*bind)(json::Binder&, TICMS&) = nullptr;
};

/// A situation that the layout gives no group of its own is written under the empty key.
Group GroupOfCST(const TICMS& icms) {
  // This result picks the key and the method only; Write still puts icms.CST itself under "CST".
  switch (SituationOfGroup(icms)) {
    case cst00: return {"ICMS00", BindICMS00};
    case cst02: return {"ICMS02", BindICMS02};
    case cst10: return {"ICMS10", BindICMS10};
    case cst15: return {"ICMS15", BindICMS15};
    case cst20: return {"ICMS20", BindICMS20};
    case cst30: return {"ICMS30", BindICMS30};
    // Three situations share one object, and the "CST" inside it keeps them apart for the reader.
    case cst40:
    case cst41:
    case cst50: return {"ICMS40", BindICMS40};
    case cst51: return {"ICMS51", BindICMS51};
    case cst53: return {"ICMS53", BindICMS53};
    case cst60: return {"ICMS60", BindICMS60};
    case cst61: return {"ICMS61", BindICMS61};
    case cst70: return {"ICMS70", BindICMS70};
    case cst90: return {"ICMS90", BindICMS90};
    case cstPart10:
    case cstPart90: return {"ICMSPart", BindICMSPart};
    case cstRep41:
    case cstRep60: return {"ICMSST", BindICMSST};
    default: return {};
  }
}

Group GroupOfCSOSN(TCSOSNIcms csosn) {
  switch (csosn) {
    case csosn101: return {"ICMSSN101", BindCredit};
    case csosn102:
    case csosn103:
    case csosn300:
    // No method: the object ends after "orig" and "CSOSN", and Write skips the call when the
    // pointer is null.
    case csosn400: return {"ICMSSN102"};
    case csosn201: return {"ICMSSN201", BindICMSSN201};
    case csosn202:
    case csosn203: return {"ICMSSN202", BindICMSSN202};
    case csosn500: return {"ICMSSN500", BindICMS60};
    case csosn900: return {"ICMSSN900", BindICMSSN900};
    default: return {};
  }
}

void Write(json::Binder& x, TICMS& icms, TdfeCRT CRT) {
  // These four situations have groups under CST only, so they come before the regime: an issuer
  // with crtSimplesNacional and cst61 gets "ICMS61" with a "CST". With cst00 the same issuer is
  // written by its CSOSN, and the CST is not looked at.
  const bool single_phase = OneOf(icms.CST, cst02, cst15, cst53, cst61);
  const bool simples = !single_phase && OneOf(CRT, crtSimplesNacional, crtMEI);
  const Group group = simples ? GroupOfCSOSN(icms.CSOSN) : GroupOfCST(icms);
  // Named although nothing uses it, so that it lives to the end of the function and the keys below
  // fall inside the group's object.
  const auto variant = x.Object(group.key);
  x.Key("orig", icms.orig, StrToOrigemMercadoria);
  if (simples) {
    x.Key("CSOSN", icms.CSOSN, StrToCSOSNIcms);
  } else {
    x.Key("CST", icms.CST, StrToTCSTIcms);
  }
  if (group.bind) group.bind(x, icms);
}

/// Every key, whichever group holds it.
void ReadFields(json::Binder& x, TICMS& icms) {
  // One flat pass over the union of the groups' keys, so the reader needs no table of which group
  // holds what. A key that is added to one of the group methods also has to be reached from here,
  // or it is written and never read back.
  x.Key("orig", icms.orig, StrToOrigemMercadoria);
  x.Key("CST", icms.CST, StrToTCSTIcms);
  x.Key("CSOSN", icms.CSOSN, StrToCSOSNIcms);
  BindOwnOperation(x, icms, true);
  x.Key("cBenefRBC", icms.cBenefRBC);
  x.Key("vICMSOp", icms.vICMSOp);
  x.Key("pDif", icms.pDif);
  x.Key("vICMSDif", icms.vICMSDif);
  BindFund(x, icms);
  x.Key("pFCPDif", icms.pFCPDif);
  x.Key("vFCPDif", icms.vFCPDif);
  x.Key("vFCPEfet", icms.vFCPEfet);
  BindSubstitution(x, icms);
  BindSubstitutionFund(x, icms);
  x.Key("UFST", icms.UFST);
  x.Key("pBCOp", icms.pBCOp);
  BindRetained(x, icms);
  BindRetainedFund(x, icms);
  x.Key("vBCSTDest", icms.vBCSTDest);
  x.Key("vICMSSTDest", icms.vICMSSTDest);
  BindEffectiveTax(x, icms);
  BindExemption(x, icms);
  BindSubstitutionExemption(x, icms);
  BindCredit(x, icms);
  BindICMS15(x, icms);
  x.Key("vICMSMonoOp", icms.vICMSMonoOp);
  x.Key("vICMSMonoDif", icms.vICMSMonoDif);
  x.Key("qBCMonoDif", icms.qBCMonoDif);
  x.Key("adRemICMSDif", icms.adRemICMSDif);
  BindICMS61(x, icms);
}

void Read(json::Binder& x, TICMS& icms) {
  // Not the empty key, under which a situation without a group of its own is written: other programs pass over it.
  static constexpr auto kKeys = std::to_array<std::string_view>(
      {"ICMS00",    "ICMS02",    "ICMS10",    "ICMS15",    "ICMS20",    "ICMS30",   "ICMS40",
       "ICMS51",    "ICMS53",    "ICMS60",    "ICMS61",    "ICMS70",    "ICMS90",   "ICMSSN101",
       "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900", "ICMSPart", "ICMSST"});
  // There is no stop after a hit. Should the JSON hold two groups, both are read into the same
  // members, the one later in the list last.
  for (const std::string_view key : kKeys) {
    const auto variant = x.Object(key);
    if (!variant) continue;
    ReadFields(x, icms);
    // These two groups use the codes of others; the model tells them apart by the situation.
    if (key == "ICMSPart" && OneOf(icms.CST, cst10, cst90)) icms.CST = icms.CST == cst10 ? cstPart10 : cstPart90;
    // Runs after ReadFields because it translates the code just read: 60 inside "ICMSST" becomes
    // cstRep60, which GroupOfCST maps back to "ICMSST", whereas cst60 belongs to "ICMS60".
    if (key == "ICMSST" && OneOf(icms.CST, cst41, cst60)) icms.CST = icms.CST == cst41 ? cstRep41 : cstRep60;
  }
}

}  // namespace

void BindICMS(json::Binder& x, TICMS& icms, TdfeCRT CRT) {
  // With neither situation set the writer leaves out "ICMS" altogether. One of the two is enough
  // to go on, and Write then decides which of them counts.
  if (x.Writing() && icms.CST == cstVazio && icms.CSOSN == csosnVazio) return;
  const auto group = x.Object("ICMS");
  if (!group) return;
  if (x.Writing()) {
    Write(x, icms, CRT);
  } else {
    // The regime is not passed on: the reader learns the group from its key and reads both "CST"
    // and "CSOSN".
    Read(x, icms);
  }
}

}  // namespace zarvo::nfe
