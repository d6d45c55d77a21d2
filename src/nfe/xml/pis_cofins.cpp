// The two social contributions and their substitution forms. They differ in names only, and each is levied either on a
// value or on a quantity.
#include <string>

#include <fmt/core.h>

#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// What tells one contribution from the other. The own form and the substitution form of a
// contribution share one set, so a change to `kPis` reaches both `PIS` and `PISST`.
struct Names {
  std::string_view rate, rate_description, tax, tax_description;
};

constexpr Names kPis{"pPIS", "Alíquota do PIS (em percentual)", "vPIS", "Valor do PIS"};
constexpr Names kCofins{"pCOFINS", "Alíquota da COFINS (em percentual)", "vCOFINS", "Valor do COFINS"};

// Filled by position, so the order of the members counts and not that of the numbers: in BindPIS
// the tax is Q09 and yet comes last, after Q10 and Q11.
struct Ids {
  /// `code` is that of the situation or, in the substitution forms, of the indicator.
  std::string_view group, code, vBC, rate, qBCProd, vAliqProd, tax;
};

// A view of one model object under common names. The amounts are references, so binding through a
// const Contribution still changes the model, and the object must outlive the view.
struct Contribution {
  // The two are added, so one of them is enough: a base of 0 with a rate of 1.65 counts as given
  // by value.
  bool ByValue() const { return vBC + rate > 0; }
  bool ByQuantity() const { return qBCProd + vAliqProd > 0; }

  std::string_view tag;
  Names names;
  Ids id;
  Currency& vBC;
  Currency& rate;
  Currency& qBCProd;
  Currency& vAliqProd;
  Currency& tax;
};

constexpr std::string_view kOtherOperations = "Grupo PIS outras operações";

void BindValueBase(NoteBinder& x, const Contribution& c) {
  x.Amount(c.id.vBC, "vBC", c.vBC, kRequired, "Valor da BC do ICMS");
  x.Rate(c.id.rate, c.names.rate, c.rate, kRequired, c.names.rate_description);
}

void BindQuantityBase(NoteBinder& x, const Contribution& c) {
  x.Field(c.id.qBCProd, "qBCProd", c.qBCProd, tcDe4, {1, 16}, kRequired, "BC da CIDE");
  x.Field(c.id.vAliqProd, "vAliqProd", c.vAliqProd, tcDe4, {1, 15}, kRequired, "Valor da alíquota (em reais)");
}

void BindTax(NoteBinder& x, const Contribution& c) {
  x.Amount(c.id.tax, c.names.tax, c.tax, kRequired, c.names.tax_description);
}

/// When both bases are given the quantity wins, with an alert.
void BindEitherBase(NoteBinder& x, const Contribution& c, std::string_view description) {
  // Taken before any field is bound, as the calls below work on the model itself and both choices
  // must rest on the same answer.
  const bool by_quantity = c.ByQuantity();
  if (by_quantity && c.ByValue()) {
    x.Alert(c.id.group, x.Element().Name(), description,
            fmt::format("As TAG <vBC> e <{}> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>",
                        c.names.rate));
  }
  // Exactly one of the two conditions is true. With neither base filled `by_quantity` is false, so
  // the value base is bound with its zeros.
  if (x.When(!by_quantity)) BindValueBase(x, c);
  if (x.When(by_quantity)) BindQuantityBase(x, c);
  BindTax(x, c);
}

template <typename Situation>
void BindOwn(NoteBinder& x, const Contribution& c, Situation& cst, const FromCode<Situation>& convert) {
  // The situation is compared by its number, so the code "01" becomes 1 and the ranges below can
  // be plain comparisons.
  const int code = StrToInt(convert.inverse.Code(cst));
  const bool untaxed = code >= 4 && code <= 9;
  // Tested against zero and not for being positive, so a negative amount also counts as filled,
  // unlike in ByValue and ByQuantity.
  const bool filled = c.vBC != 0 || c.rate != 0 || c.qBCProd != 0 || c.vAliqProd != 0 || c.tax != 0;
  // An NFC-e may do without the group.
  const auto group = x.Group(c.tag, x.IsNFe() || filled || untaxed || OneOf(code, 49, 99));
  // Outside the NF-e, code 1 with all amounts at zero ends here, while code 6 goes on because it
  // is untaxed.
  if (!group) return;

  // A string is needed because the suffixes below are joined with `+`, which a string_view does
  // not offer with a literal.
  const std::string tag(c.tag);
  const auto bind_situation = [&] {
    x.Field(c.id.code, "CST", cst, convert, {2, 2}, kRequired, "Código da situação tributária");
  };
  // The four ranges do not overlap, so a code asks for one form at most: 1 gives `Aliq`, 3 gives
  // `Qtde`, 6 gives `NT` and 99 gives `Outr`. Codes from 10 to 48 ask for none.
  if (const auto form = x.Group(tag + "Aliq", code <= 2)) {
    bind_situation();
    BindValueBase(x, c);
    BindTax(x, c);
  }
  if (const auto form = x.Group(tag + "Qtde", code == 3)) {
    bind_situation();
    BindQuantityBase(x, c);
    BindTax(x, c);
  }
  // An untaxed situation has the code alone, with neither base nor tax.
  if (const auto form = x.Group(tag + "NT", untaxed)) bind_situation();
  if (const auto form = x.Group(tag + "Outr", code >= 49)) {
    bind_situation();
    BindEitherBase(x, c, kOtherOperations);
  }
}

void BindPISST(NoteBinder& x, TPISST& st) {
  const Contribution c{"PISST",      kPis,    {"R01", "R07", "R02", "R03", "R04", "R05", "R06"},
                       st.vBc,       st.pPis, st.qBCProd,
                       st.vAliqProd, st.vPIS};
  // The tax alone does not ask for the group: one of the two bases must have something in it.
  const auto group = x.Group(c.tag, c.ByValue() || c.ByQuantity());
  if (!group) return;
  BindEitherBase(x, c, kOtherOperations);
  if (!x.WrittenFrom(kLayout400)) return;
  // Here `code` is the id of the indicator and not of a situation. The field closes the group,
  // after the tax, and so can follow the early return for older layouts.
  x.Field(c.id.code, "indSomaPISST", st.indSomaPISST, StrToindSomaPISST, {1, 1}, kOptional,
          "Indica se o valor do PIS ST compõe o valor total da NF-e");
}

void BindCOFINSST(NoteBinder& x, TCOFINSST& st) {
  const Contribution c{"COFINSST",   kCofins,    {"T01", "T07", "T02", "T03", "T04", "T05", "T06"},
                       st.vBC,       st.pCOFINS, st.qBCProd,
                       st.vAliqProd, st.vCOFINS};
  const auto group = x.Group(c.tag, c.ByValue() || c.ByQuantity());
  if (!group) return;
  BindEitherBase(x, c, "Grupo de COFINS Substituição Tributária");
  if (!x.WrittenFrom(kLayout400)) return;
  x.Field(c.id.code, "indSomaCOFINSST", st.indSomaCOFINSST, StrToindSomaCOFINSST, {1, 1}, kOptional,
          "Indica se o valor da COFINS ST compõe o valor total da NF-e");
}

void BindPIS(NoteBinder& x, TPIS& pis) {
  const Contribution c{"PIS",         kPis,     {"Q05", "Q06", "Q07", "Q08", "Q10", "Q11", "Q09"},
                       pis.vBC,       pis.pPIS, pis.qBCProd,
                       pis.vAliqProd, pis.vPIS};
  // The converter is what fixes the template's situation type; BindOwn uses it in both directions,
  // for the number of the code and for the field.
  BindOwn(x, c, pis.CST, StrToTCSTPis);
}

void BindCOFINS(NoteBinder& x, TCOFINS& cofins) {
  const Contribution c{"COFINS",         kCofins,        {"S05", "S06", "S07", "S08", "S09", "S10", "S11"},
                       cofins.vBC,       cofins.pCOFINS, cofins.qBCProd,
                       cofins.vAliqProd, cofins.vCOFINS};
  BindOwn(x, c, cofins.CST, StrToTCSTCofins);
}

}  // namespace

void BindPisCofins(NoteBinder& x, TImposto& imposto) {
  // The order of the calls is the order of the groups in the item, which the schema lays down as a
  // sequence.
  BindPIS(x, imposto.PIS);
  BindPISST(x, imposto.PISST);
  BindCOFINS(x, imposto.COFINS);
  BindCOFINSST(x, imposto.COFINSST);
}

}  // namespace zarvo::nfe
