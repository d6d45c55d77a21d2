// An item's taxes other than its own ICMS and those of the reform.
#include "base/decimal.h"
#include "base/text.h"
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

// Carries an item's taxes to and from INI sections of their own, which BindTaxes goes through in a
// fixed order, starting with BindICMS. A tax opens its section if its members, or on reading its
// text, show that it applies, and otherwise leaves the item untouched. For IPI, PIS and COFINS the
// situation is bound first, and a code that is not known stops that tax alone. PIS and COFINS
// share one template; their substitution forms share the test that recognises them.
constexpr ini::Names kServiceBase = ini::Names("ValorBase", "vBC").WrittenAs("vBC");
constexpr ini::Names kServiceCode = {"cListServ", "CodigoServico"};

/// False when the text read is no code, after which the rest of the section means nothing.
template <typename Situation>
bool BindSituation(ini::Binder& x, Situation& cst, const FromCode<Situation>& convert) {
  x.Key("CST", cst, convert);
  // Looks at the text and not at the member, which cannot show whether the conversion succeeded.
  return convert.Find(x.Text("CST")).has_value();
}

void Bind(ini::Binder& x, TICMSUFDest& share) {
  const auto section = x.Section("ICMSUFDEST", true, ini::Filled("vBCUFDest"));
  if (!section) return;
  x.Key("vBCUFDest", share.vBCUFDest);
  x.Key("vBCFCPUFDest", share.vBCFCPUFDest);
  x.Key("pICMSUFDest", share.pICMSUFDest);
  x.Key("pICMSInter", share.pICMSInter);
  x.Key("pICMSInterPart", share.pICMSInterPart);
  x.Key("vICMSUFDest", share.vICMSUFDest);
  x.Key("vICMSUFRemet", share.vICMSUFRemet);
  x.Key("pFCPUFDest", share.pFCPUFDest);
  x.Key("vFCPUFDest", share.vFCPUFDest);
}

void Bind(ini::Binder& x, TIPI& ipi) {
  // ipi00 may be no more than the untouched value, so it needs company: with cEnq empty and the
  // five amounts at zero nothing is written, while ipi00 with a vIPI of 5.00 is. A seal or a
  // producer's CNPJ alone does not count.
  const bool written =
      !ipi.cEnq.empty() || ipi.CST != ipi00 || AnyPositive(ipi.vBC, ipi.qUnid, ipi.vUnid, ipi.pIPI, ipi.vIPI);
  const auto section = x.Section("IPI", written, ini::Filled("CST"));
  // The order of the two tests matters: the situation may be bound only once the section is known
  // to be open.
  if (!section || !BindSituation(x, ipi.CST, StrToCSTIPI)) return;
  x.Key({"cEnq", "CodigoEnquadramento"}, ipi.cEnq);
  x.Key({"clEnq", "ClasseEnquadramento"}, ipi.clEnq);
  x.Key({"CNPJProd", "CNPJProdutor"}, ipi.CNPJProd);
  x.Key({"cSelo", "CodigoSeloIPI"}, ipi.cSelo);
  x.Key({"qSelo", "QuantidadeSelos"}, ipi.qSelo);
  x.Key({"vBC", "ValorBase"}, ipi.vBC);
  x.Key({"qUnid", "Quantidade"}, ipi.qUnid);
  x.Key({"vUnid", "ValorUnidade"}, ipi.vUnid);
  x.Key({"pIPI", "Aliquota"}, ipi.pIPI);
  x.Key({"vIPI", "Valor"}, ipi.vIPI);
}

void Bind(ini::Binder& x, TII& ii) {
  // One positive amount is enough to write the section, but reading asks for the base, under
  // either of its names.
  const bool written = AnyPositive(ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF);
  const auto section = x.Section("II", written, ini::Filled({"vBc", "ValorBase"}));
  if (!section) return;
  x.Key({"vBc", "ValorBase"}, ii.vBc);
  x.Key({"vDespAdu", "ValorDespAduaneiras"}, ii.vDespAdu);
  x.Key({"vII", "ValorII"}, ii.vII);
  x.Key({"vIOF", "ValorIOF"}, ii.vIOF);
}

/// A key together with its member.
struct Amount {
  std::string_view key;
  // A reference, so that reading fills the tax itself. The tax must outlive the Amount, which
  // holds for the temporaries that BindTaxes passes. The template needs the pair because rate and
  // tax due are named differently in PIS and COFINS, unlike the base and the quantity.
  Currency& member;
};

/// The PIS or the COFINS, whose situations have the same codes: 01 and 02 tax the value, 03 the quantity, and those
/// from 49 either.
template <typename Tax, typename Situation>
void BindContribution(ini::Binder& x, std::string_view name, Tax& tax, const FromCode<Situation>& convert, Amount rate,
                      Amount due) {
  const auto section = x.Section(name, true, ini::Filled("CST"));
  if (!section || !BindSituation(x, tax.CST, convert)) return;
  // BindSituation has already accepted the text as a known code, so a number can be expected here.
  const int code = StrToInt(x.Text("CST"));
  // "01" gives 1 and goes by value, "03" by quantity, and "99" by both. "06" is neither, so its
  // section is written with the situation alone.
  const bool by_value = code <= 2 || code >= 49;
  const bool by_quantity = code == 3 || code >= 49;
  if (x.When(by_value)) {
    x.Key({"vBC", "ValorBase"}, tax.vBC);
    x.Key({rate.key, "Aliquota"}, rate.member);
  }
  if (x.When(by_quantity)) {
    x.Key({"qBCProd", "Quantidade"}, tax.qBCProd);
    x.Key({"vAliqProd", "ValorAliquota"}, tax.vAliqProd);
  }
  if (x.When(by_value || by_quantity)) x.Key({due.key, "Valor"}, due.member);
}

/// A base or a quantity is given. Two absent keys join into the end mark.
bool IsSubstitution(const ini::Binder& x) {
  // An absent base gives "F" and an absent quantity "IM", so only when both keys are missing is
  // the result "FIM", and the layout's names are tried next. A base of 100 alone gives "100IM",
  // which counts; two keys that are present but empty give "", which does not. A "0" counts too,
  // since only the presence of text is tested.
  std::string joined = x.Text("ValorBase", "F") + x.Text("Quantidade", "IM");
  if (joined == ini::kEndOfList) joined = x.Text("vBC", "F") + x.Text("qBCProd", "IM");
  return !OneOf(joined, "", ini::kEndOfList);
}

void Bind(ini::Binder& x, TPISST& tax) {
  // Any of the five amounts opens the section on writing; indSomaPISST alone does not. Reading is
  // narrower, as IsSubstitution does not look at the rates or at the tax.
  const bool written = AnyPositive(tax.vBc, tax.pPis, tax.qBCProd, tax.vAliqProd, tax.vPIS);
  const auto section = x.Section("PISST", written, IsSubstitution);
  if (!section) return;
  x.Key({"vBc", "ValorBase"}, tax.vBc);
  x.Key({"pPis", "AliquotaPerc"}, tax.pPis);
  x.Key({"qBCProd", "Quantidade"}, tax.qBCProd);
  x.Key({"vAliqProd", "AliquotaValor"}, tax.vAliqProd);
  x.Key({"vPIS", "ValorPISST"}, tax.vPIS);
  x.Key("indSomaPISST", tax.indSomaPISST, StrToindSomaPISST);
}

void Bind(ini::Binder& x, TCOFINSST& tax) {
  const bool written = AnyPositive(tax.vBC, tax.pCOFINS, tax.qBCProd, tax.vAliqProd, tax.vCOFINS);
  const auto section = x.Section("COFINSST", written, IsSubstitution);
  if (!section) return;
  x.Key({"vBC", "ValorBase"}, tax.vBC);
  x.Key({"pCOFINS", "AliquotaPerc"}, tax.pCOFINS);
  x.Key({"qBCProd", "Quantidade"}, tax.qBCProd);
  x.Key({"vAliqProd", "AliquotaValor"}, tax.vAliqProd);
  x.Key({"vCOFINS", "ValorCOFINSST"}, tax.vCOFINS);
  x.Key("indSomaCOFINSST", tax.indSomaCOFINSST, StrToindSomaCOFINSST);
}

// Text that is missing or no number counts as 0, so such a service is untaxed and does not fail
// here.
bool IsTaxedService(const ini::Binder& x) { return StringToFloatDef(x.Text(kServiceBase), 0) > 0; }

/// A service code alone also counts, so that a service without a base keeps it.
bool IsService(const ini::Binder& x) { return IsTaxedService(x) || !x.Text(kServiceCode).empty(); }

void Bind(ini::Binder& x, TISSQN& tax) {
  // The members are tested for the same two things that IsService looks for in the text, so a
  // service written for its code alone is also found again.
  const auto section = x.Section("ISSQN", tax.vBC > 0 || !tax.cListServ.empty(), IsService);
  if (!section) return;
  x.Key(kServiceBase, tax.vBC);
  x.Key({"vAliq", "Aliquota"}, tax.vAliq);
  x.Key({"vISSQN", "ValorISSQN"}, tax.vISSQN);
  // Only a service with a base must name its municipality: one read for its code alone never fails on it.
  constexpr ini::Names kMunicipality = {"cMunFG", "MunicipioFatoGerador"};
  if (x.Writing() || IsTaxedService(x)) {
    BindStrictInteger(x, kMunicipality, tax.cMunFG);
  } else {
    x.Key(kMunicipality, tax.cMunFG);
  }
  x.Key(kServiceCode, tax.cListServ);
  x.Key("cSitTrib", tax.cSitTrib, StrToISSQNcSitTrib);
  x.Key({"vDeducao", "ValorDeducao"}, tax.vDeducao);
  x.Key({"vOutro", "ValorOutro"}, tax.vOutro);
  x.Key({"vDescIncond", "ValorDescontoIncondicional"}, tax.vDescIncond);
  x.Key({"vDescCond", "vDescontoCondicional"}, tax.vDescCond);
  x.Key({"vISSRet", "ValorISSRetido"}, tax.vISSRet);
  x.Key("indISS", tax.indISS, StrToindISS);
  x.Key("cServico", tax.cServico);
  x.Key("cMun", tax.cMun);
  // A service that names no country is taken to be in Brazil.
  x.Key("cPais", tax.cPais, kBrazil);
  x.Key("nProcesso", tax.nProcesso);
  x.Key("indIncentivo", tax.indIncentivo, StrToindIncentivo);
}

}  // namespace

void BindTaxes(ini::Binder& x, TImposto& imposto) {
  TPIS& pis = imposto.PIS;
  TCOFINS& cofins = imposto.COFINS;
  BindICMS(x, imposto.ICMS);
  Bind(x, imposto.ICMSUFDest);
  Bind(x, imposto.IPI);
  Bind(x, imposto.II);
  // The names and members that differ are passed in pairs, and each must belong to the tax passed
  // with it: the compiler would not notice pCOFINS in the place of pPIS, as both are Currency.
  BindContribution(x, "PIS", pis, StrToCSTPIS, {"pPIS", pis.pPIS}, {"vPIS", pis.vPIS});
  Bind(x, imposto.PISST);
  BindContribution(x, "COFINS", cofins, StrToCSTCOFINS, {"pCOFINS", cofins.pCOFINS}, {"vCOFINS", cofins.vCOFINS});
  Bind(x, imposto.COFINSST);
  Bind(x, imposto.ISSQN);
}

}  // namespace zarvo::nfe
