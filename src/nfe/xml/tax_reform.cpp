// The taxes of the consumption-tax reform, in the items and in the totals. They are written in every layout.
#include <algorithm>
#include <optional>
#include <string>

#include "base/decimal.h"
#include "base/exception.h"
#include "base/text.h"
#include "nfe/model/tax_reform_rules.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// Descriptions that more than one field uses, so that an item and the totals word the same amount
// alike.
constexpr std::string_view kSituation = "Código da situação tributária";
constexpr std::string_view kClassification = "Código de Classificação Tributária do IBS e CBS";
constexpr std::string_view kIBS = "Valor da IBS";
constexpr std::string_view kStateIBS = "Valor do IBS de competência da UF";
constexpr std::string_view kMunicipalIBS = "Valor do IBS de competência do Município";
constexpr std::string_view kCBS = "Valor da CBS";
constexpr std::string_view kDeferred = "Valor do Diferimento";
constexpr std::string_view kGivenBack = "Valor do tributo devolvido";
constexpr std::string_view kPresumedCredit = "Valor do Crédito Presumido";
constexpr std::string_view kSuspendedCredit = "Valor do Crédito Presumido em condição suspensiva.";
constexpr std::string_view kFuelIBS = "Valor do IBS monofásico";
constexpr std::string_view kFuelCBS = "Valor da CBS monofásica";
constexpr std::string_view kFuelIBSToRetain = "Valor do IBS monofásico sujeito a retenção";
constexpr std::string_view kFuelCBSToRetain = "Valor total da CBS monofásica sujeita a retenção";
constexpr std::string_view kFuelIBSRetained = "Valor do IBS monofásico retido anteriormente";
constexpr std::string_view kFuelCBSRetained = "Valor da CBS monofásica retida anteriormente";

// Nearly every field here is one of these two.

void Amount(NoteBinder& x, std::string_view id, std::string_view tag, double& amount, std::string_view description) {
  // Fixes the amount as required. A field that may be missing, such as `vNFTot`, has to call the
  // binder itself.
  x.Amount(id, tag, amount, kRequired, description);
}

void Rate(NoteBinder& x, std::string_view id, std::string_view tag, double& rate, std::string_view description) {
  // Rates of the reform have four decimals and are required, whether they are percentages or
  // amounts per unit.
  x.Field(id, tag, rate, tcDe4, {1, 7}, kRequired, description);
}

// The model holds a full date but the document only its year and month. Writing drops the day, and
// reading puts the first of the month in its place, so 15 March 2026 is written as "2026-03" and
// comes back as 1 March.
void BindAssessmentMonth(NoteBinder& x, std::string_view id, DateTime& month) {
  x.Write(id, "competApur", FormatDateTime("yyyy-mm", month), tcStr, {7, 7}, kRequired);
  if (x.Writing()) return;
  // The day is added because the conversion wants a complete date: "2026-03" is tried as
  // "2026-03-01".
  const std::string first_day = x.Text("competApur") + "-01";
  const std::optional<DateTime> date = EncodeDataHora(first_day);
  // A text that gives no date ends the reading with an exception, and `month` keeps its old value.
  // An empty text fails in this way too, as it is tried as "-01".
  if (!date) throw EConvertError("Data inválida em competApur: " + first_day);
  month = *date;
}

// The state, the municipality and the CBS each pass their own part here, so deferral, refund and
// reduction follow the same rules in all three. Each relief has its own presence test, and any
// combination can occur.
void BindReliefs(NoteBinder& x, SphereReliefs& sphere) {
  if (const auto group = x.Group("gDif", IsPresent(sphere.gDif))) {
    Rate(x, "UB22", "pDif", sphere.gDif.pDif, "Percentual do diferimento");
    Amount(x, "UB23", "vDif", sphere.gDif.vDif, kDeferred);
  }
  if (const auto group = x.Group("gDevTrib", IsPresent(sphere.gDevTrib))) {
    Amount(x, "UB25", "vDevTrib", sphere.gDevTrib.vDevTrib, kGivenBack);
  }
  // Unlike the other two, this test also takes the purchase data of the note, so the presence of a
  // reduction can depend on more than its own two rates.
  if (const auto group = x.Group("gRed", IsPresent(sphere.gRed, x.Ide().gCompraGov))) {
    Rate(x, "UB27", "pRedAliq", sphere.gRed.pRedAliq, "Percentual da redução de alíquota");
    Rate(x, "UB28", "pAliqEfet", sphere.gRed.pAliqEfet,
         "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo");
  }
}

// The situation and the classification here are separate from the `CST` and `cClassTrib` that
// BindIBSCBS binds for the item itself; the two pairs may differ.
void Bind(NoteBinder& x, TgTribRegular& regular) {
  constexpr std::string_view kRate = "Valor da alíquota";
  constexpr std::string_view kTax = "Valor do Tributo";
  x.Field("#56", "CSTReg", regular.CSTReg, StrToCSTIBSCBS, {3, 3}, kRequired, kSituation);
  x.Field("#57", "cClassTribReg", regular.cClassTribReg, tcStr, {6, 6}, kRequired, kClassification);
  Rate(x, "#58", "pAliqEfetRegIBSUF", regular.pAliqEfetRegIBSUF, kRate);
  Amount(x, "#59", "vTribRegIBSUF", regular.vTribRegIBSUF, kTax);
  Rate(x, "#60", "pAliqEfetRegIBSMun", regular.pAliqEfetRegIBSMun, kRate);
  Amount(x, "#61", "vTribRegIBSMun", regular.vTribRegIBSMun, kTax);
  Rate(x, "#62", "pAliqEfetRegCBS", regular.pAliqEfetRegCBS, kRate);
  Amount(x, "#63", "vTribRegCBS", regular.vTribRegCBS, kTax);
}

// Bound only for a purchase by a government body. All three pairs of rate and amount are then
// required, even where one of them is zero.
void Bind(NoteBinder& x, TgTribCompraGov& purchase) {
  Rate(x, "#1", "pAliqIBSUF", purchase.pAliqIBSUF, "Aliquota do IBS UF");
  Amount(x, "#1", "vTribIBSUF", purchase.vTribIBSUF, "Valor da Tributação do IBS UF");
  Rate(x, "#1", "pAliqIBSMun", purchase.pAliqIBSMun, "Aliquota do IBS Municipal");
  Amount(x, "#1", "vTribIBSMun", purchase.vTribIBSMun, "Valor da Tributação do IBS Municipal");
  Rate(x, "#1", "pAliqCBS", purchase.pAliqCBS, "Aliquota do CBS");
  Amount(x, "#1", "vTribCBS", purchase.vTribCBS, "Valor da Tributação do CBS");
}

// Nothing is calculated here: `vIBS` is bound as the model holds it. With 1.00 for the state and
// 0.50 for the municipality, a `vIBS` left at 0 stays 0, so the totals must be set beforehand.
void Bind(NoteBinder& x, TgIBSCBS& tax) {
  Amount(x, "UB16", "vBC", tax.vBC, "Valor da BC do ICMS");
  // The groups of the state, the municipality and the CBS have no presence test: they are asked
  // for even at a rate of zero. Only the reliefs inside them depend on their content.
  if (const auto group = x.Group("gIBSUF")) {
    Rate(x, "UB18", "pIBSUF", tax.gIBSUF.pIBSUF, "Alíquota do IBS de competência das UF");
    // The reliefs come between the rate and the amount, and that place has to be kept in all three
    // groups.
    BindReliefs(x, tax.gIBSUF);
    Amount(x, "UB35", "vIBSUF", tax.gIBSUF.vIBSUF, kStateIBS);
  }
  if (const auto group = x.Group("gIBSMun")) {
    Rate(x, "UB18", "pIBSMun", tax.gIBSMun.pIBSMun, "Alíquota do IBS de competência do Município");
    BindReliefs(x, tax.gIBSMun);
    Amount(x, "UB35", "vIBSMun", tax.gIBSMun.vIBSMun, kMunicipalIBS);
  }
  Amount(x, "UB35", "vIBS", tax.vIBS, kIBS);
  if (const auto group = x.Group("gCBS")) {
    Rate(x, "UB61", "pCBS", tax.gCBS.pCBS, "Alíquota da CBS");
    BindReliefs(x, tax.gCBS);
    Amount(x, "UB83", "vCBS", tax.gCBS.vCBS, kCBS);
  }
  if (const auto group = x.Group("gTribRegular", IsPresent(tax.gTribRegular))) Bind(x, tax.gTribRegular);
  // Both conditions are needed: amounts left in `gTribCompraGov` are not bound when the note names
  // no government body.
  const bool by_government = x.Ide().gCompraGov.tpEnteGov != tcgNenhum;
  if (const auto group = x.Group("gTribCompraGov", by_government && IsPresent(tax.gTribCompraGov)))
    Bind(x, tax.gTribCompraGov);
}

// The rates are ad rem, an amount for each unit of quantity and not a percentage. The quantity may
// be left out, but the rates and the amounts may not.
void Bind(NoteBinder& x, TgMonoPadrao& own) {
  x.Field("UB85", "qBCMono", own.qBCMono, tcDe4, {1, 15}, kOptional, "Quantidade tributada");
  Rate(x, "UB86", "adRemIBS", own.adRemIBS, "Alíquota ad rem do IBS");
  Rate(x, "UB87", "adRemCBS", own.adRemCBS, "Alíqutoa ad rem da CBS");
  Amount(x, "UB88", "vIBSMono", own.vIBSMono, kFuelIBS);
  Amount(x, "UB89", "vCBSMono", own.vCBSMono, kFuelCBS);
}

// Tax that is still to be withheld. The name is close to TgMonoRet, which is for tax withheld
// earlier; the ids are the same in both, so only the tags and descriptions tell them apart.
void Bind(NoteBinder& x, TgMonoReten& due) {
  constexpr std::string_view kRate = "Alíquota ad rem do imposto sujeito a retenção";
  x.Field("UB91", "qBCMonoReten", due.qBCMonoReten, tcDe4, {1, 15}, kOptional,
          "Quantidade tributada sujeita a retenção");
  Rate(x, "UB92", "adRemIBSReten", due.adRemIBSReten, kRate);
  Amount(x, "UB93", "vIBSMonoReten", due.vIBSMonoReten, kFuelIBSToRetain);
  Rate(x, "UB92", "adRemCBSReten", due.adRemCBSReten, kRate);
  Amount(x, "UB93", "vCBSMonoReten", due.vCBSMonoReten, kFuelCBSToRetain);
}

// Tax withheld at an earlier stage. Its fields mirror those of TgMonoReten one for one, so a
// change to one overload usually calls for a look at the other.
void Bind(NoteBinder& x, TgMonoRet& retained) {
  constexpr std::string_view kRate = "Alíquota ad rem do imposto retido anteriormente";
  x.Field("UB91", "qBCMonoRet", retained.qBCMonoRet, tcDe4, {1, 15}, kOptional,
          "Quantidade tributada retida anteriormente");
  Rate(x, "UB92", "adRemIBSRet", retained.adRemIBSRet, kRate);
  Amount(x, "UB93", "vIBSMonoRet", retained.vIBSMonoRet, kFuelIBSRetained);
  Rate(x, "UB92", "adRemCBSRet", retained.adRemCBSRet, kRate);
  Amount(x, "UB93", "vCBSMonoRet", retained.vCBSMonoRet, kFuelCBSRetained);
}

// The rates here are percentages of deferral, unlike the ad rem rates of the three groups before
// it.
void Bind(NoteBinder& x, TgMonoDif& deferral) {
  constexpr std::string_view kShare = "Percentual do diferimento do imposto monofásico";
  Rate(x, "UB100", "pDifIBS", deferral.pDifIBS, kShare);
  Amount(x, "UB101", "vIBSMonoDif", deferral.vIBSMonoDif, "Valor do IBS mono diferido.");
  Rate(x, "UB102", "pDifCBS", deferral.pDifCBS, kShare);
  Amount(x, "UB103", "vCBSMonoDif", deferral.vCBSMonoDif, "Valor do CBS Mono diferido.");
}

// The four parts are independent, and any number of them can be present. The two item totals are
// bound even when there is none, and are taken from the model and not added up from the parts.
void Bind(NoteBinder& x, TgIBSCBSMono& mono) {
  if (const auto group = x.Group("gMonoPadrao", IsPresent(mono.gMonoPadrao))) Bind(x, mono.gMonoPadrao);
  if (const auto group = x.Group("gMonoReten", IsPresent(mono.gMonoReten))) Bind(x, mono.gMonoReten);
  if (const auto group = x.Group("gMonoRet", IsPresent(mono.gMonoRet))) Bind(x, mono.gMonoRet);
  if (const auto group = x.Group("gMonoDif", IsPresent(mono.gMonoDif))) Bind(x, mono.gMonoDif);
  Amount(x, "UB104", "vTotIBSMonoItem", mono.vTotIBSMonoItem, "Total de IBS Monofásico.");
  Amount(x, "UB105", "vTotCBSMonoItem", mono.vTotCBSMonoItem, "Total da CBS Monofásica");
}

void BindGroupOfSituation(NoteBinder& x, TIBSCBS& tax) {
  // The situation has to be bound before this call, because it picks the group together with the
  // model of the note. `chosen` is a single value, so at most one of the four groups below is
  // asked for. If it matches none, the situation and classification stand without a group.
  const IBSCBSGroup chosen = GroupOfSituation(tax.CST, x.Ide().modelo);
  if (const auto group = x.Group("gIBSCBS", chosen == IBSCBSGroup::kIBSCBS)) Bind(x, tax.gIBSCBS);
  if (const auto group = x.Group("gIBSCBSMono", chosen == IBSCBSGroup::kMono)) Bind(x, tax.gIBSCBSMono);
  // A transfer of credit has only the two amounts, with neither base nor rates.
  if (const auto group = x.Group("gTransfCred", chosen == IBSCBSGroup::kTransfCred)) {
    Amount(x, "UB85", "vIBS", tax.gTransfCred.vIBS, kIBS);
    Amount(x, "UB86", "vCBS", tax.gTransfCred.vCBS, kCBS);
  }
  if (const auto group = x.Group("gAjusteCompet", chosen == IBSCBSGroup::kAjusteCompet)) {
    // The month comes first, so a month that cannot be read stops the reading before the two
    // amounts.
    BindAssessmentMonth(x, "UB112", tax.gAjusteCompet.competApur);
    Amount(x, "UB113", "vIBS", tax.gAjusteCompet.vIBS, kIBS);
    Amount(x, "UB114", "vCBS", tax.gAjusteCompet.vCBS, kCBS);
  }
}

// Serves both the item and the totals, which hold the reversal in the same type. The presence test
// is in here, so the callers need none of their own.
void BindReversal(NoteBinder& x, TgEstornoCred& reversal) {
  const auto group = x.Group("gEstornoCred", IsPresent(reversal));
  if (!group) return;
  Amount(x, "#1", "vIBSEstCred", reversal.vIBSEstCred, "Valor do IBS a ser estornado");
  Amount(x, "#1", "vCBSEstCred", reversal.vCBSEstCred, "Valor do CBS a ser estornado");
}

// The tag tells whether the credit is one of IBS or of CBS; the fields inside are the same for
// both.
void BindPresumedCredit(NoteBinder& x, std::string_view tag, TgIBSCBSCredPres& credit) {
  const auto group = x.Group(tag, IsPresent(credit));
  if (!group) return;
  Rate(x, "UB57", "pCredPres", credit.pCredPres, "Percentual do Crédito Presumido");
  // Exactly one of the two amounts is chosen, and the suspended one goes first: with 10 suspended
  // and 5 in `vCredPres`, only the 10 is selected. With both at zero the choice falls on
  // `vCredPres`.
  const bool suspended = credit.vCredPresCondSus > 0;
  if (x.When(suspended)) Amount(x, "UB59", "vCredPresCondSus", credit.vCredPresCondSus, kSuspendedCredit);
  if (x.When(!suspended)) Amount(x, "UB58", "vCredPres", credit.vCredPres, kPresumedCredit);
}

void Bind(NoteBinder& x, TgCredPresOper& credit) {
  Amount(x, "#1", "vBCCredPres", credit.vBCCredPres, "Valor da Base de Cálculo do Crédito Presumido da Operação");
  x.Field("#1", "cCredPres", credit.cCredPres, StrTocCredPres, {2, 2}, kRequired,
          "Código de Classificação do Crédito Presumido");
  // The base and the code above apply to both taxes. Each credit is tested by itself, so one can
  // be present without the other.
  BindPresumedCredit(x, "gIBSCredPres", credit.gIBSCredPres);
  BindPresumedCredit(x, "gCBSCredPres", credit.gCBSCredPres);
}

// Has a month of its own, converted by the same rules as that of the competence adjustment.
void Bind(NoteBinder& x, TCredPresIBSZFM& credit) {
  BindAssessmentMonth(x, "UB132", credit.competApur);
  x.Field("UB133", "tpCredPresIBSZFM", credit.tpCredPresIBSZFM, StrToTpCredPresIBSZFM, {1, 15}, kRequired,
          "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM");
  Amount(x, "UB134", "vCredPresIBSZFM", credit.vCredPresIBSZFM,
         "Valor do crédito presumido calculado sobre o saldo devedor apurado");
}

// Totals

void Bind(NoteBinder& x, TgIBSTot& total) {
  // The tags are those of the item, but the members end in `Tot` and hold amounts only. Deferral
  // and refund stand directly in the group, without the `gDif` and `gDevTrib` that surround them
  // in an item.
  if (const auto group = x.Group("gIBSUF")) {
    Amount(x, "W38", "vDif", total.gIBSUFTot.vDif, kDeferred);
    Amount(x, "W39", "vDevTrib", total.gIBSUFTot.vDevTrib, kGivenBack);
    Amount(x, "W41", "vIBSUF", total.gIBSUFTot.vIBSUF, kStateIBS);
  }
  if (const auto group = x.Group("gIBSMun")) {
    Amount(x, "W43", "vDif", total.gIBSMunTot.vDif, kDeferred);
    Amount(x, "W44", "vDevTrib", total.gIBSMunTot.vDevTrib, kGivenBack);
    Amount(x, "W46", "vIBSMun", total.gIBSMunTot.vIBSMun, kMunicipalIBS);
  }
  // The presumed credits are given once for the whole IBS and not split between the state and the
  // municipality.
  Amount(x, "W48", "vIBS", total.vIBS, kIBS);
  Amount(x, "W48", "vCredPres", total.vCredPres, kPresumedCredit);
  Amount(x, "W49", "vCredPresCondSus", total.vCredPresCondSus, kSuspendedCredit);
}

// The CBS has a single level, so its amounts need no inner groups as those of the IBS do.
void Bind(NoteBinder& x, TgCBSTot& total) {
  Amount(x, "W53", "vDif", total.vDif, kDeferred);
  Amount(x, "W54", "vDevTrib", total.vDevTrib, kGivenBack);
  Amount(x, "W56", "vCBS", total.vCBS, kCBS);
  Amount(x, "W56a", "vCredPres", total.vCredPres, "Valor total do crédito presumido");
  Amount(x, "W56b", "vCredPresCondSus", total.vCredPresCondSus, kSuspendedCredit);
}

// Three pairs of IBS and CBS: the tax of the operation, the tax to be withheld and the tax
// withheld before. The deferral of the items has no field here.
void Bind(NoteBinder& x, TgMono& total) {
  Amount(x, "W58", "vIBSMono", total.vIBSMono, kFuelIBS);
  Amount(x, "W59", "vCBSMono", total.vCBSMono, kFuelCBS);
  Amount(x, "W58", "vIBSMonoReten", total.vIBSMonoReten, kFuelIBSToRetain);
  Amount(x, "W59", "vCBSMonoReten", total.vCBSMonoReten, kFuelCBSToRetain);
  Amount(x, "W58", "vIBSMonoRet", total.vIBSMonoRet, kFuelIBSRetained);
  Amount(x, "W59", "vCBSMonoRet", total.vCBSMonoRet, kFuelCBSRetained);
}

// The base is bound whenever the group is open, whereas each part below depends on its own
// content. A note whose totals are all zero can thus have a group with little more than the base.
void Bind(NoteBinder& x, TIBSCBSTot& total) {
  Amount(x, "W35", "vBCIBSCBS", total.vBCIBSCBS, "Valor total da BC do IBS e da CBS");
  if (const auto group = x.Group("gIBS", IsPresent(total.gIBS))) Bind(x, total.gIBS);
  if (const auto group = x.Group("gCBS", IsPresent(total.gCBS))) Bind(x, total.gCBS);
  if (const auto group = x.Group("gMono", IsPresent(total.gMono))) Bind(x, total.gMono);
  BindReversal(x, total.gEstornoCred);
}

}  // namespace

void BindIS(NoteBinder& x, TgIS& tax) {
  const auto group = x.Group("IS", IsPresent(tax));
  if (!group) return;
  x.Field("UB03", "CSTIS", tax.CSTIS, StrToCSTIS, {3, 3}, kRequired, kSituation);
  x.Field("UB04", "cClassTribIS", tax.cClassTribIS, tcStr, {6, 6}, kRequired, kClassification);
  // The situation and the classification can stand alone. Without amounts the function stops here,
  // so `vIS` is not bound either.
  if (!x.When(HasAmounts(tax))) return;
  Amount(x, "UB06", "vBCIS", tax.vBCIS, "Valor da Base de Cálculo do Imposto Seletivo");
  // The value itself decides how many decimals it gets, in place of the fixed four that Rate uses.
  x.Percentage("UB07", "pIS", tax.pIS, NeedsFourDecimals(tax.pIS), kRequired, "Alíquota do Imposto Seletivo");
  x.Percentage("UB08", "pISEspec", tax.pISEspec, NeedsFourDecimals(tax.pISEspec), kOptional,
               "Alíquota específica por unidade de medida apropriada");
  // The layout takes the unit and a quantity above zero together, or neither, as they are written: blanks write no
  // unit, and a quantity below the fourth decimal writes none.
  constexpr std::string_view kUnpaired = "Valor não gerado: as TAG <uTrib> e <qTrib> devem ser informadas em conjunto";
  const bool has_unit = !IsBlank(tax.uTrib);
  // Rounded first, so that the test sees the quantity as it would be written: 0.00004 becomes 0
  // and counts as missing, while 0.0001 counts.
  const bool has_quantity = RoundTo(tax.qTrib, 4) > 0;
  if (x.When(has_unit && has_quantity)) {
    x.Field("UB09", "uTrib", tax.uTrib, tcStr, {1, 6}, kRequired, "Unidade Tributável");
    x.Field("UB10", "qTrib", tax.qTrib, tcDe4, {1, 15}, kOptional, "Quantidade Tributável");
  } else if (has_unit) {
    // The alert names the field that was filled in, as that is the one left out for want of its
    // partner.
    x.Alert("UB09", "uTrib", "Unidade Tributável", kUnpaired);
  } else if (has_quantity) {
    x.Alert("UB10", "qTrib", "Quantidade Tributável", kUnpaired);
  }
  // Bound whether or not the unit and the quantity made a pair, so an alert about them does not
  // hold back the tax.
  Amount(x, "UB11", "vIS", tax.vIS, "Valor do Imposto Seletivo");
}

void BindIBSCBS(NoteBinder& x, TIBSCBS& tax) {
  const auto group = x.Group("IBSCBS", IsPresent(tax));
  if (!group) return;
  // Must stay ahead of BindGroupOfSituation, which reads the situation from the model to pick its
  // group.
  x.Field("UB12", "CST", tax.CST, StrToCSTIBSCBS, {3, 3}, kRequired, kSituation);
  x.Field("UB13", "cClassTrib", tax.cClassTrib, tcStr, {6, 6}, kRequired, kClassification);
  x.Field("#3", "indDoacao", tax.indDoacao, StrToTIndicadorEx, {1, 1}, kOptional, "Informar quando doação");
  BindGroupOfSituation(x, tax);
  BindReversal(x, tax.gEstornoCred);

  // The schema admits one of the two: the other is named, not lost unseen.
  const bool of_operation = IsPresent(tax.gCredPresOper);
  if (const auto credit = x.Group("gCredPresOper", of_operation)) Bind(x, tax.gCredPresOper);
  const bool in_free_zone = IsPresent(tax.gCredPresIBSZFM);
  // The credit of the operation goes first: with both present, this condition is false and the
  // alert below is given. The free zone credit is chosen only when it is alone.
  if (const auto credit = x.Group("gCredPresIBSZFM", !of_operation && in_free_zone)) Bind(x, tax.gCredPresIBSZFM);
  if (of_operation && in_free_zone) {
    x.Alert("UB131", "gCredPresIBSZFM", "Informações do crédito presumido de IBS para fornecimentos a partir da ZFM",
            "Grupo não gerado: o leiaute admite apenas um dos grupos <gCredPresOper> e <gCredPresIBSZFM>");
  }
}

void BindReformTotals(NoteBinder& x, TTotal& total) {
  if (const auto group = x.Group("ISTot", IsPresent(total.ISTot))) {
    Amount(x, "W35", "vIS", total.ISTot.vIS, "Valor Total do Imposto Seletivo");
  }
  // The items decide and not the totals: one item with the tax among many is enough, even if every
  // total is zero. Without such an item, or with no items at all, filled totals do not ask for the
  // group.
  const bool in_any_item =
      std::ranges::any_of(x.Note().Det, [](const auto& item) { return IsPresent(item.Imposto.IBSCBS); });
  if (const auto group = x.Group("IBSCBSTot", in_any_item)) Bind(x, total.IBSCBSTot);
  // Stands outside both groups and is optional, so it does not depend on whether any item has the
  // new taxes.
  x.Amount("W60", "vNFTot", total.vNFTot, kOptional,
           "Valor Total da NF considerando os impostos por fora IBS, CBS e IS");
}

}  // namespace zarvo::nfe
