// An item's "imposto", but for its ICMS and the taxes of the reform.
#include "base/decimal.h"
#include "base/text.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

// Binds the taxes of one item to JSON, reading and writing through the same calls. BindImposto is
// the way in and passes each tax to a helper that decides, from the amounts, whether its object is
// written and in which form. PIS and COFINS share two templates: a Contribution carries the key
// names and references to the members, so one body serves both taxes and writes straight into the
// item. The direction of the note picks the default situation of the IPI when reading, and the
// regime is passed on to BindICMS. Amounts decide what the writer emits, while the reader looks
// for each form by its key.
void Bind(json::Binder& x, TICMSUFDest& share) {
  const bool written =
      AnyNonZero(share.vBCUFDest, share.vBCFCPUFDest, share.pFCPUFDest, share.pICMSUFDest, share.pICMSInter,
                 share.pICMSInterPart, share.vFCPUFDest, share.vICMSUFDest, share.vICMSUFRemet);
  const auto group = x.Object("ICMSUFDest", written);
  if (!group) return;
  x.Key("vBCUFDest", share.vBCUFDest);
  x.Key("vBCFCPUFDest", share.vBCFCPUFDest);
  x.Key("pFCPUFDest", share.pFCPUFDest);
  x.Key("pICMSUFDest", share.pICMSUFDest);
  x.Key("pICMSInter", share.pICMSInter);
  x.Key("pICMSInterPart", share.pICMSInterPart);
  x.Key("vFCPUFDest", share.vFCPUFDest);
  x.Key("vICMSUFDest", share.vICMSUFDest);
  x.Key("vICMSUFRemet", share.vICMSUFRemet);
}

void BindIPITrib(json::Binder& x, TIPI& ipi) {
  x.Key("CST", ipi.CST, StrToCSTIPI);
  // By quantity or by value; a pair is also written when it holds anything.
  const bool by_quantity = AnyPositive(ipi.qUnid, ipi.vUnid);
  // A quantity or a unit value is enough for the pair: qUnid 10 with vUnid 0 still writes both
  // keys.
  if (x.When(by_quantity)) {
    x.Key("qUnid", ipi.qUnid);
    x.Key("vUnid", ipi.vUnid);
  }
  // The value pair is the fallback, so a group with no amounts still has one form. With vUnid at 2
  // and no base or rate only the quantity pair is written; with a base of 100 besides, both are.
  if (x.When(!(ipi.vUnid > 0) || AnyPositive(ipi.vBC, ipi.pIPI))) {
    x.Key("vBC", ipi.vBC);
    x.Key("pIPI", ipi.pIPI);
  }
  x.Key("vIPI", ipi.vIPI);
}

void Bind(json::Binder& x, TIPI& ipi, TTipoNFe tpNF) {
  x.Key("CNPJProd", ipi.CNPJProd);
  x.Key("cSelo", ipi.cSelo);
  x.Key("qSelo", ipi.qSelo);
  x.Key("cEnq", ipi.cEnq);
  // As in the XML, a group without its situation is untaxed.
  if (x.Reading()) ipi.CST = tpNF == tnEntrada ? ipi53 : ipi03;
  // Computed from the situation as it stands before the objects are read, so for a reader it
  // reflects the default set above; the situation itself is then read inside whichever object is
  // found.
  const bool taxed = OneOf(ipi.CST, ipi00, ipi49, ipi50, ipi99);
  // Returning here keeps a reader that has found "IPITrib" from going on to "IPINT", whose "CST"
  // would be read over the same member.
  if (const auto group = x.Object("IPITrib", taxed)) return BindIPITrib(x, ipi);
  if (const auto group = x.Object("IPINT", !taxed)) x.Key("CST", ipi.CST, StrToCSTIPI);
}

void Bind(json::Binder& x, TII& duty) {
  const auto group = x.Object("II", AnyNonZero(duty.vBc, duty.vDespAdu, duty.vII, duty.vIOF));
  if (!group) return;
  x.Key("vBC", duty.vBc);
  x.Key("vDespAdu", duty.vDespAdu);
  x.Key("vII", duty.vII);
  x.Key("vIOF", duty.vIOF);
}

/// The PIS or the COFINS, whose situations share their codes.
struct Contribution {
  // Joined with "Aliq", "Qtde", "NT" or "Outr" it gives the key of a form, as in "PISAliq";
  // BindSubstitution uses it as it is.
  const char* tag;
  const char* rate_key;
  const char* due_key;
  // The five references are set by position and share one type, so two amounts in the wrong order
  // still compile. They refer to members of the item, which has to outlive the struct.
  Currency& vBC;
  Currency& rate;
  Currency& qBCProd;
  Currency& vAliqProd;
  Currency& due;
};

template <typename Situation>
void BindContribution(json::Binder& x, const Contribution& c, Situation& cst, const FromCode<Situation>& convert) {
  // A std::string, because two C strings cannot be joined with +.
  const std::string tag = c.tag;
  // The numeric code chooses the form, so code "01" becomes 1 and opens "Aliq". The ranges below
  // do not overlap, so the writer opens one form at most, and a code from 10 to 48 opens none. A
  // reader has no situation yet and uses 0.
  const int code = x.Writing() ? StrToInt(convert.inverse.Code(cst)) : 0;
  const auto bind_value = [&] {
    x.Key("vBC", c.vBC);
    x.Key(c.rate_key, c.rate);
  };
  const auto bind_quantity = [&] {
    x.Key("qBCProd", c.qBCProd);
    x.Key("vAliqProd", c.vAliqProd);
  };
  if (const auto form = x.Object(tag + "Aliq", code >= 1 && code <= 2)) {
    x.Key("CST", cst, convert);
    bind_value();
    x.Key(c.due_key, c.due);
  }
  if (const auto form = x.Object(tag + "Qtde", code == 3)) {
    x.Key("CST", cst, convert);
    bind_quantity();
    x.Key(c.due_key, c.due);
  }
  if (const auto form = x.Object(tag + "NT", code >= 4 && code <= 9)) x.Key("CST", cst, convert);
  if (const auto form = x.Object(tag + "Outr", code >= 49)) {
    x.Key("CST", cst, convert);
    if (x.When(AnyPositive(c.vBC, c.rate))) bind_value();
    if (x.When(AnyPositive(c.due, c.qBCProd, c.vAliqProd))) {
      bind_quantity();
      x.Key(c.due_key, c.due);
    }
  }
}

/// PISST or COFINSST, by value or by quantity.
template <typename Indicator>
void BindSubstitution(json::Binder& x, const Contribution& c, Indicator& sum, const FromCode<Indicator>& convert,
                      const char* sum_key) {
  // Takes the tag itself as the key, with no inner form. All five amounts count, so a tax due
  // without a base or a rate still opens the object.
  const auto group = x.Object(c.tag, AnyNonZero(c.vBC, c.rate, c.qBCProd, c.vAliqProd, c.due));
  if (!group) return;
  if (x.When(AnyPositive(c.rate, c.vBC))) {
    x.Key("vBC", c.vBC);
    x.Key(c.rate_key, c.rate);
  }
  // The quantity pair is written when there is no positive rate, even if the base has already
  // brought in the value pair. A rate of 2 on a base of 100 with no quantities gives the value
  // pair alone; a rate of 0 on that base gives both.
  if (x.When(!(c.rate > 0) || AnyPositive(c.qBCProd, c.vAliqProd))) {
    x.Key("qBCProd", c.qBCProd);
    x.Key("vAliqProd", c.vAliqProd);
  }
  x.Key(c.due_key, c.due);
  // An indicator whose code is empty stands for no choice, and its key is left out.
  if (x.When(!convert.inverse.Code(sum).empty())) x.Key(sum_key, sum, convert);
}

void Bind(json::Binder& x, TISSQN& iss) {
  // A service code alone opens the group, even with all the amounts at zero. The city, the country
  // and the indicators do not count, so they are lost to the writer when they stand alone.
  const bool written = AnyNonZero(iss.vBC, iss.vAliq, iss.vISSQN, iss.vDeducao, iss.vOutro, iss.vDescIncond,
                                  iss.vDescCond, iss.vISSRet) ||
                       !iss.cListServ.empty();
  const auto group = x.Object("ISSQN", written);
  if (!group) return;
  x.Key("vBC", iss.vBC);
  x.Key("vAliq", iss.vAliq);
  x.Key("vISSQN", iss.vISSQN);
  x.Key("cMunFG", iss.cMunFG);
  x.Key("cListServ", iss.cListServ);
  x.Key("cSitTrib", iss.cSitTrib, StrToISSQNcSitTrib);
  x.Key("vDeducao", iss.vDeducao);
  x.Key("vOutro", iss.vOutro);
  x.Key("vDescIncond", iss.vDescIncond);
  x.Key("vDescCond", iss.vDescCond);
  x.Key("vISSRet", iss.vISSRet);
  x.Key("indISS", iss.indISS, StrToindISS);
  x.Key("cServico", iss.cServico);
  x.Key("cMun", iss.cMun);
  x.Key("cPais", iss.cPais);
  x.Key("nProcesso", iss.nProcesso);
  x.Key("indIncentivo", iss.indIncentivo, StrToTindIncentivo);
}

}  // namespace

void BindImposto(json::Binder& x, TImposto& imposto, TTipoNFe tpNF, TdfeCRT CRT) {
  x.Key("vTotTrib", imposto.vTotTrib);
  BindICMS(x, imposto.ICMS, CRT);
  Bind(x, imposto.ICMSUFDest);
  // Opened without a condition, unlike the duty or the ISSQN: the situation decides inside it
  // between the taxed and the untaxed form.
  if (const auto group = x.Object("IPI")) Bind(x, imposto.IPI, tpNF);
  Bind(x, imposto.II);

  TPIS& pis = imposto.PIS;
  TPISST& pis_st = imposto.PISST;
  TCOFINS& cofins = imposto.COFINS;
  TCOFINSST& cofins_st = imposto.COFINSST;
  if (const auto group = x.Object("PIS")) {
    // The braces build a temporary Contribution that lives until the call returns, which is as
    // long as its references are used.
    BindContribution(x, {"PIS", "pPIS", "vPIS", pis.vBC, pis.pPIS, pis.qBCProd, pis.vAliqProd, pis.vPIS}, pis.CST,
                     StrToTCSTPis);
  }
  BindSubstitution(x, {"PISST", "pPIS", "vPIS", pis_st.vBc, pis_st.pPis, pis_st.qBCProd, pis_st.vAliqProd, pis_st.vPIS},
                   pis_st.indSomaPISST, StrToindSomaPISST, "indSomaPISST");
  if (const auto group = x.Object("COFINS")) {
    BindContribution(
        x,
        {"COFINS", "pCOFINS", "vCOFINS", cofins.vBC, cofins.pCOFINS, cofins.qBCProd, cofins.vAliqProd, cofins.vCOFINS},
        cofins.CST, StrToTCSTCofins);
  }
  BindSubstitution(x,
                   {"COFINSST", "pCOFINS", "vCOFINS", cofins_st.vBC, cofins_st.pCOFINS, cofins_st.qBCProd,
                    cofins_st.vAliqProd, cofins_st.vCOFINS},
                   cofins_st.indSomaCOFINSST, StrToindSomaCOFINSST, "indSomaCOFINSST");
  Bind(x, imposto.ISSQN);
}

}  // namespace zarvo::nfe
