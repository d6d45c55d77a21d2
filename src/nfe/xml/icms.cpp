// `ICMS`. Its one inner group is chosen by the tax situation, and made of blocks that many of the groups share.
#include <array>
#include <span>
#include <string>

#include <fmt/core.h>

#include "nfe/model/icms_rules.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

constexpr std::string_view kModeOfBase = "Modalidade de determinação da BC do ICMS";
constexpr std::string_view kBase = "Valor da BC do ICMS";
constexpr std::string_view kReduction = "Percentual da Redução de BC";
constexpr std::string_view kRate = "Alíquota do imposto";
constexpr std::string_view kTax = "Valor do ICMS";
constexpr std::string_view kDeferredShare = "Percentual do diferimento";
constexpr std::string_view kExemptionReason = "Motivo da desoneração do ICMS";
constexpr std::string_view kConsumerRate = "Alíquota suportada pelo Consumidor Final";
constexpr std::string_view kSubstituteTax = "Valor do ICMS Substituto";
constexpr std::string_view kRetainedTax = "Valor do ICMS Substituição Tributaria Retido";
constexpr std::string_view kOwnFuelTax = "Valor do ICMS próprio";
constexpr std::string_view kExemption = "Valor do ICMS Desoneração";
constexpr std::string_view kSubstitutionExemption = "Valor do ICMS- ST desonerado";
constexpr std::string_view kPassedOnBase = "BC do ICMS ST retido";
/// The layout's own words for both the base and the tax of the state of destination (N31 and N32).
constexpr std::string_view kDestinationBase = "BC do ICMS ST da UF de destino";
constexpr std::string_view kEffectiveReduction = "Percentual de redução da base de cálculo efetiva";
constexpr std::string_view kEffectiveBase = "Valor da base de cálculo efetiva";
constexpr std::string_view kEffectiveRate = "Alíquota do ICMS efetiva";
constexpr std::string_view kEffectiveTax = "Valor do ICMS efetivo";

// The alternate rule is matched against the note's own environment: in production
// `fgtSomenteProducao` forces the tag, and with any other `tpAmb` `fgtSomenteHomologacao` does.
// `fgtSempre` forces it in both, and a remaining value of the option forces nothing.
bool IsForced(const NoteBinder& x, TForcarGeracaoTag rule) {
  return rule == fgtSempre || rule == (x.Ide().tpAmb == taProducao ? fgtSomenteProducao : fgtSomenteHomologacao);
}

// Decides whether the retained tax is written even when it is zero. `BindRetained` opens its whole
// block on this, while `BindICMSST`, which writes the base and tax anyway, uses it only to make
// `pST` and `vICMSSubstituto` required.
bool DeveForcarTag938(const NoteBinder& x) { return IsForced(x, x.Options().ForcarGerarTagRejeicao938); }

// The option counts only for a sale to a final consumer. When it holds, `BindEffectiveTax` writes
// its four fields even if they are zero.
bool DeveForcarTag906(const NoteBinder& x) {
  return x.Ide().indFinal == cfConsumidorFinal && IsForced(x, x.Options().ForcarGerarTagRejeicao906);
}

/// An amount of the model, as a group's alerts name it.
struct AmountRow {
  std::string_view id;
  std::string_view tag;
  // A pointer to the member, not a value, so one constant row can serve any `TICMS`: the binding
  // functions reach the field with `icms.*member`, and the alerts read it the same way.
  Currency TICMS::*member;
  std::string_view description;
};

// The poverty fund (FCP). Its base, rate and amount are written together or not at all.

struct Fund {
  AmountRow base, rate, amount;
};

constexpr std::string_view kFundBase = "Valor da Base de Cálculo do FCP";
constexpr std::string_view kFundRate = "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)";
constexpr std::string_view kFundAmount = "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)";
constexpr std::string_view kFundBaseST = "Valor da Base de Cálculo do FCP por Substituição Tributária";
constexpr std::string_view kFundAmountST = "Valor do FCP retido por Substituição Tributária";

constexpr Fund kOwnFund{{"N17a", "vBCFCP", &TICMS::vBCFCP, kFundBase},
                        {"N17b", "pFCP", &TICMS::pFCP, kFundRate},
                        {"N17c", "vFCP", &TICMS::vFCP, kFundAmount}};
constexpr Fund kSubstitutionFund{
    {"N23a", "vBCFCPST", &TICMS::vBCFCPST, kFundBaseST},
    {"N23b", "pFCPST", &TICMS::pFCPST, "Percentual do FCP retido por Substituição Tributária"},
    {"N23d", "vFCPST", &TICMS::vFCPST, kFundAmountST}};
// Has the same members and tags as `kPassedOnFund`. Only the ID of the amount (N27d here, N27c
// there) and the descriptions differ, so filling one fund fills the other, and the group being
// written decides which wording an alert uses.
constexpr Fund kRetainedFund{
    {"N27a", "vBCFCPSTRet", &TICMS::vBCFCPSTRet, kFundBaseST},
    {"N27b", "pFCPSTRet", &TICMS::pFCPSTRet, "Percentual do FCP retido anteriormente por Substituição Tributária"},
    {"N27d", "vFCPSTRet", &TICMS::vFCPSTRet, kFundAmountST}};
constexpr Fund kPassedOnFund{{"N27a", "vBCFCPSTRet", &TICMS::vBCFCPSTRet, kFundBase},
                             {"N27b", "pFCPSTRet", &TICMS::pFCPSTRet, kFundRate},
                             {"N27c", "vFCPSTRet", &TICMS::vFCPSTRet, kFundAmount}};

/// The same fields under the IDs that one group's alerts give them.
constexpr Fund WithIds(Fund fund, std::string_view base, std::string_view rate, std::string_view amount) {
  // `fund` is a copy, so the shared constant keeps its own IDs. Tags, members and descriptions
  // stay as they were: this changes what an alert says, not what is written.
  fund.base.id = base;
  fund.rate.id = rate;
  fund.amount.id = amount;
  return fund;
}

// One positive value is enough. With `vFCP` at 2.00 and the base and rate at zero, the fund counts
// as filled, and `BindFundFields` then handles the three as required.
bool IsFilled(const TICMS& icms, const Fund& fund) {
  return AnyPositive(icms.*fund.base.member, icms.*fund.rate.member, icms.*fund.amount.member);
}

// Adds the layout to the test, as the fund is written only from 4.00 on. `BindICMS90` and
// `BindICMSSN900` also ask this before they open the block that has to surround the fund.
bool HasFund(const NoteBinder& x, const TICMS& icms, const Fund& fund) {
  return x.From(kLayout400) && IsFilled(icms, fund);
}

// Tests nothing itself. `BindFund` calls it after checking the layout and the amounts,
// `BindICMSST` after checking the amounts alone.
void BindFundFields(NoteBinder& x, TICMS& icms, const Fund& fund) {
  x.Amount(fund.base.id, fund.base.tag, icms.*fund.base.member, kRequired, fund.base.description);
  x.Rate(fund.rate.id, fund.rate.tag, icms.*fund.rate.member, kRequired, fund.rate.description);
  x.Amount(fund.amount.id, fund.amount.tag, icms.*fund.amount.member, kRequired, fund.amount.description);
}

// The condition goes through `When` and not a plain `if` because this also runs while reading,
// when the amounts tested are still to be filled from the XML.
void BindFund(NoteBinder& x, TICMS& icms, const Fund& fund) {
  if (x.When(HasFund(x, icms, fund))) BindFundFields(x, icms, fund);
}

// The other blocks

enum class Reduction { kNone, kRequiredBeforeBase, kOptionalAfterBase };

// The schema fixes the order of the elements, and `pRedBC` stands before `vBC` in some groups (20,
// 70) and after it in others (90 and the share between states). `reduction` picks the place, so at
// most one of the two `pRedBC` lines runs, and `kNone` skips both.
void BindOwnOperation(NoteBinder& x, TICMS& icms, Reduction reduction) {
  x.Field("N13", "modBC", icms.modBC, StrTomodBC, {1, 1}, kRequired, kModeOfBase);
  if (reduction == Reduction::kRequiredBeforeBase) x.Rate("N14", "pRedBC", icms.pRedBC, kRequired, kReduction);
  x.Amount("N15", "vBC", icms.vBC, kRequired, kBase);
  if (reduction == Reduction::kOptionalAfterBase) x.Rate("N14", "pRedBC", icms.pRedBC, kOptional, kReduction);
  x.Rate("N16", "pICMS", icms.pICMS, kRequired, kRate);
  x.Amount("N17", "vICMS", icms.vICMS, kRequired, kTax);
}

void BindSubstitutionBase(NoteBinder& x, TICMS& icms) {
  x.Amount("N21", "vBCST", icms.vBCST, kRequired, "Valor da BC do ICMS ST");
}

void BindSubstitutionTax(NoteBinder& x, TICMS& icms) {
  x.Amount("N23", "vICMSST", icms.vICMSST, kRequired, "Valor do ICMS Substituição Tributaria");
}

// The whole substitution block, ending with its fund. The base and the tax are functions of their
// own because `ICMS60` below layout 2.00 consists of just those two.
void BindSubstitution(NoteBinder& x, TICMS& icms) {
  x.Field("N18", "modBCST", icms.modBCST, StrTomodBCST, {1, 1}, kRequired,
          "Modalidade de determinação da BC do ICMS ST");
  x.Rate("N19", "pMVAST", icms.pMVAST, kOptional, "Percentual da margem de valor Adicionado do ICMS ST");
  x.Rate("N20", "pRedBCST", icms.pRedBCST, kOptional, "Percentual da Redução de BC do ICMS ST");
  BindSubstitutionBase(x, icms);
  x.Rate("N22", "pICMSST", icms.pICMSST, kRequired, "Alíquota do imposto do ICMS ST");
  BindSubstitutionTax(x, icms);
  BindFund(x, icms, kSubstitutionFund);
}

// IDs for the alerts only; the tags are the same wherever the block appears. The defaults serve
// most callers, and `BindICMS40` passes the N13 series instead.
struct ExemptionIds {
  std::string_view amount = "N27a";
  std::string_view reason = "N28";
  std::string_view deducted = "N28b";
};

// The amount decides for the whole block: a reason given with `vICMSDeson` at zero is not written.
// `since` is the first layout in which the calling group has the block, 3.10 unless told otherwise
// and 3.00 for `ICMS70`.
void BindExemption(NoteBinder& x, TICMS& icms, LayoutVersion since = kLayout310, const ExemptionIds& id = {}) {
  if (!x.When(x.From(since) && icms.vICMSDeson > 0)) return;
  x.Amount(id.amount, "vICMSDeson", icms.vICMSDeson, kRequired, kExemption);
  x.Field(id.reason, "motDesICMS", icms.motDesICMS, StrTomotDesICMS, {1, 2}, kRequired, kExemptionReason);
  if (x.WrittenFrom(kLayout400))
    x.Field(id.deducted, "indDeduzDeson", icms.indDeduzDeson, StrToTIndicadorEx, {1, 1}, kOptional);
}

// Follows the same rule as `BindExemption`: the reason goes out only with a positive amount. Here
// the layout is fixed at 4.00 and the IDs do not vary.
void BindSubstitutionExemption(NoteBinder& x, TICMS& icms) {
  if (!x.When(x.From(kLayout400) && icms.vICMSSTDeson > 0)) return;
  x.Amount("N33a", "vICMSSTDeson", icms.vICMSSTDeson, kRequired, kSubstitutionExemption);
  x.Field("N33b", "motDesICMSST", icms.motDesICMSST, StrTomotDesICMS, {1, 2}, kRequired,
          "Motivo da desoneração do ICMS- ST");
}

// Any one of the four amounts, or the forced tag, brings out the four together. It does not look
// at the layout itself, so `BindRetained` checks for 4.00 before calling it.
void BindEffectiveTax(NoteBinder& x, TICMS& icms) {
  if (!x.When(AnyPositive(icms.pRedBCEfet, icms.vBCEfet, icms.pICMSEfet, icms.vICMSEfet) || DeveForcarTag906(x)))
    return;
  x.Rate("N34", "pRedBCEfet", icms.pRedBCEfet, kRequired, kEffectiveReduction);
  x.Amount("N35", "vBCEfet", icms.vBCEfet, kRequired, kEffectiveBase);
  x.Rate("N36", "pICMSEfet", icms.pICMSEfet, kRequired, kEffectiveRate);
  x.Amount("N37", "vICMSEfet", icms.vICMSEfet, kRequired, kEffectiveTax);
}

/// The tax that a substitute paid earlier in the chain.
void BindRetained(NoteBinder& x, TICMS& icms, const Fund& fund) {
  // Kept in a variable because it is used twice: it opens the block and it makes `vICMSSubstituto`
  // required. Forced with everything at zero, the retained fields are still written; not forced,
  // with `vBCSTRet` at 100 and `vICMSSubstituto` at 0, the latter is merely optional.
  const bool forced = DeveForcarTag938(x);
  if (forced || AnyPositive(icms.vBCSTRet, icms.pST, icms.vICMSSubstituto, icms.vICMSSTRet)) {
    x.Amount("N26", "vBCSTRet", icms.vBCSTRet, kRequired, "Valor da BC do ICMS ST Retido");
    if (x.From(kLayout400)) {
      x.Rate("N26.1", "pST", icms.pST, kRequired, kConsumerRate);
      x.Amount("N26b", "vICMSSubstituto", icms.vICMSSubstituto, RequiredIf(forced), kSubstituteTax);
    }
    x.Amount("N27", "vICMSSTRet", icms.vICMSSTRet, kRequired, kRetainedTax);
  }
  // Stands outside the block above, so a retained fund is written even when the retained base and
  // tax are zero and nothing is forced.
  BindFund(x, icms, fund);
  if (x.From(kLayout400)) BindEffectiveTax(x, icms);
}

void BindCredit(NoteBinder& x, TICMS& icms) {
  x.Rate("N29", "pCredSN", icms.pCredSN, kRequired, "Alíquota aplicável de cálculo do crédito (Simples Nacional).");
  x.Amount("N30", "vCredICMSSN", icms.vCredICMSSN, kRequired,
           "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)");
}

// The normal regime

void BindICMS00(NoteBinder& x, TICMS& icms) {
  BindOwnOperation(x, icms, Reduction::kNone);
  // This group takes the rate and the amount of the fund but no base, so `BindFund`, which writes
  // three fields, does not fit. The plain `if` is enough because reading does not pass through
  // this function.
  if (x.From(kLayout400) && AnyPositive(icms.pFCP, icms.vFCP)) {
    x.Rate("N17b", "pFCP", icms.pFCP, kRequired, kFundRate);
    x.Amount("N17c", "vFCP", icms.vFCP, kRequired, kFundAmount);
  }
}

void BindICMS10(NoteBinder& x, TICMS& icms) {
  BindOwnOperation(x, icms, Reduction::kNone);
  BindFund(x, icms, kOwnFund);
  BindSubstitution(x, icms);
  BindSubstitutionExemption(x, icms);
}

void BindICMS20(NoteBinder& x, TICMS& icms) {
  BindOwnOperation(x, icms, Reduction::kRequiredBeforeBase);
  BindFund(x, icms, kOwnFund);
  BindExemption(x, icms);
}

void BindICMS30(NoteBinder& x, TICMS& icms) {
  // The own operation is left out altogether; only the substitution and the exemption have a place
  // in this group.
  BindSubstitution(x, icms);
  BindExemption(x, icms);
}

void BindICMS40(NoteBinder& x, TICMS& icms) {
  // From layout 3.10 on the exempted amount has its own tag, and the group is nothing but the
  // exemption block. Before that the amount travels in `vICMS`, and the reason is written only
  // beside a positive one.
  if (x.From(kLayout310)) return BindExemption(x, icms, kLayout310, {"N13a", "N13b", "N13c"});
  x.Amount("N17", "vICMS", icms.vICMS, kOptional, kTax);
  if (icms.vICMS > 0)
    x.Field("N28", "motDesICMS", icms.motDesICMS, StrTomotDesICMS, {1, 1}, kOptional, kExemptionReason);
}

void BindICMS51(NoteBinder& x, TICMS& icms) {
  // Rio de Janeiro and Paraná want every value, zero or not.
  const Occurrence occurrence = RequiredIf(OneOf(x.Ide().cUF, 33, 41));
  x.Field("N13", "modBC", icms.modBC, StrTomodBC, {1, 1}, kOptional, kModeOfBase);
  x.Rate("N14", "pRedBC", icms.pRedBC, occurrence, kReduction);
  x.Field("N14a", "cBenefRBC", icms.cBenefRBC, tcStr, {8, 10}, kOptional,
          "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.");
  x.Amount("N15", "vBC", icms.vBC, occurrence, kBase);
  x.Rate("N16", "pICMS", icms.pICMS, occurrence, kRate);
  x.Amount("N16a", "vICMSOp", icms.vICMSOp, occurrence, kTax);
  x.Rate("N16b", "pDif", icms.pDif, occurrence, kDeferredShare);
  x.Amount("N16c", "vICMSDif", icms.vICMSDif, occurrence, kTax);
  x.Amount("N17", "vICMS", icms.vICMS, occurrence, kTax);
  BindFund(x, icms, kOwnFund);
  // The deferred part of the fund is tested apart from the fund above, so either can appear alone.
  // With `vFCPDif` at 5.00 and the other two at zero, `pFCPDif` and `vFCPDif` are required and
  // `vFCPEfet` is optional.
  if (!x.When(x.From(kLayout400) && AnyPositive(icms.pFCPDif, icms.vFCPDif, icms.vFCPEfet))) return;
  x.Rate("N17d", "pFCPDif", icms.pFCPDif, kRequired,
         "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
  x.Amount("N17e", "vFCPDif", icms.vFCPDif, kRequired,
           "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido");
  x.Amount("N17f", "vFCPEfet", icms.vFCPEfet, kOptional,
           "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
}

void BindICMS60(NoteBinder& x, TICMS& icms) {
  // Of the three IDs only the base's really changes, from N27a to N23a. The changed fund is a
  // temporary that lives until this statement ends, so `BindRetained` may use it but must not keep
  // a reference to it.
  if (x.From(kLayout200)) return BindRetained(x, icms, WithIds(kRetainedFund, "N23a", "N27b", "N27d"));
  BindSubstitutionBase(x, icms);
  BindSubstitutionTax(x, icms);
}

void BindICMS70(NoteBinder& x, TICMS& icms) {
  BindOwnOperation(x, icms, Reduction::kRequiredBeforeBase);
  // With these IDs the own fund and the substitution fund below share N23a, N23b and N23d. In an
  // alert of this group it is the tag, not the ID, that tells them apart.
  BindFund(x, icms, WithIds(kOwnFund, "N23a", "N23b", "N23d"));
  BindSubstitution(x, icms);
  BindExemption(x, icms, kLayout300);
  BindSubstitutionExemption(x, icms);
}

/// Both parts are optional, but the schema has no fund without the part that it belongs to.
void BindICMS90(NoteBinder& x, TICMS& icms) {
  // A fund alone also opens the own operation. With `vBC` and `vICMS` at zero and `vFCP` at 2.00,
  // the operation is written with its zeros first, and the fund follows it. Without the second
  // test the fund would be dropped along with the block.
  if (AnyPositive(icms.vBC, icms.vICMS) || HasFund(x, icms, kOwnFund)) {
    BindOwnOperation(x, icms, Reduction::kOptionalAfterBase);
    BindFund(x, icms, kOwnFund);
  }
  // The same reasoning for the substitution, whose block writes its fund itself. The rate
  // `pICMSST` counts here too, which it does not in `BindICMSSN900`.
  if (AnyPositive(icms.vBCST, icms.pICMSST, icms.vICMSST) || HasFund(x, icms, kSubstitutionFund))
    BindSubstitution(x, icms);
  BindExemption(x, icms);
  BindSubstitutionExemption(x, icms);
}

/// The tax is shared between two states.
void BindICMSPart(NoteBinder& x, TICMS& icms) {
  // Both blocks are written without a test, unlike in `BindICMS90`. That also suits `ReadFields`,
  // which relies on this function for the own operation and the substitution.
  BindOwnOperation(x, icms, Reduction::kOptionalAfterBase);
  BindSubstitution(x, icms);
  x.Rate("N25", "pBCOp", icms.pBCOp, kRequired, "Percentual da BC operação própria");
  x.Field("N24", "UFST", icms.UFST, tcStr, {2, 2}, kRequired, "UF para qual é devido o ICMS ST");
}

/// Tax retained earlier is passed on to the state of destination.
void BindICMSST(NoteBinder& x, TICMS& icms) {
  x.Amount("N26", "vBCSTRet", icms.vBCSTRet, kRequired, kPassedOnBase);
  if (x.WrittenFrom(kLayout400)) {
    const Occurrence occurrence = RequiredIf(DeveForcarTag938(x));
    x.Rate("N26a", "pST", icms.pST, occurrence, kConsumerRate);
    x.Amount("N26b", "vICMSSubstituto", icms.vICMSSubstituto, occurrence, kSubstituteTax);
  }
  x.Amount("N27", "vICMSSTRet", icms.vICMSSTRet, kRequired, kRetainedTax);
  // Calls `BindFundFields` directly, so this fund depends on its amounts and not on the layout, as
  // it would through `BindFund`.
  if (x.When(IsFilled(icms, kPassedOnFund))) BindFundFields(x, icms, kPassedOnFund);
  x.Amount("N31", "vBCSTDest", icms.vBCSTDest, kRequired, kDestinationBase);
  x.Amount("N32", "vICMSSTDest", icms.vICMSSTDest, kRequired, kDestinationBase);
  BindEffectiveTax(x, icms);
}

// Fuels, taxed once and by quantity under every regime

void BindFuelQuantity(NoteBinder& x, TICMS& icms, Occurrence rate) {
  // The rate's occurrence is left to the caller: CST 02 and 15 require it, CST 53 does not.
  // Several fuel fields share the ID N15, so the tag is what identifies them in an alert.
  x.Field("N15", "qBCMono", icms.qBCMono, tcDe4, {1, 15}, kRequired, "Quantidade tributada");
  x.Field("N15", "adRemICMS", icms.adRemICMS, tcDe4, {1, 5}, rate, "Alíquota ad rem do imposto");
}

void BindICMS02(NoteBinder& x, TICMS& icms) {
  BindFuelQuantity(x, icms, kRequired);
  x.Amount("N17", "vICMSMono", icms.vICMSMono, kRequired, kOwnFuelTax);
}

void BindICMS15(NoteBinder& x, TICMS& icms) {
  // CST 15 starts with exactly the fields of CST 02 and adds the retention after them, so a change
  // to `BindICMS02` changes both groups.
  BindICMS02(x, icms);
  x.Field("N15", "qBCMonoReten", icms.qBCMonoReten, tcDe4, {1, 15}, kRequired,
          "Quantidade tributada sujeita a retenção");
  x.Field("N15", "adRemICMSReten", icms.adRemICMSReten, tcDe4, {1, 5}, kRequired,
          "Alíquota ad rem do imposto com retenção");
  x.Amount("N17", "vICMSMonoReten", icms.vICMSMonoReten, kRequired, "Valor do ICMS com retenção");
  // `Read` and `Write` are separate here so that the test for zero can stand between them. While
  // reading, the reduction has to be loaded before it is tested, or `motRedAdRem` would be skipped
  // in every note. With a reduction of zero, neither field is written.
  x.Read("pRedAdRem", icms.pRedAdRem, tcDe2);
  if (icms.pRedAdRem == 0) return;
  x.Write("N15", "pRedAdRem", icms.pRedAdRem, tcDe2, {1, 5}, kRequired,
          "Percentual de redução do valor da alíquota adrem do ICMS");
  x.Field("N33b", "motRedAdRem", icms.motRedAdRem, StrTomotRedAdRem, {1, 1}, kRequired, "Motivo da redução do adrem");
}

// Everything in this group is optional. `pDif` is the same tag and member as in `BindICMS51`, but
// here it is bound as a `tcDe4` field and not as a rate.
void BindICMS53(NoteBinder& x, TICMS& icms) {
  BindFuelQuantity(x, icms, kOptional);
  x.Amount("N15", "vICMSMonoOp", icms.vICMSMonoOp, kOptional, "Valor do ICMS da operação");
  x.Field("N15", "pDif", icms.pDif, tcDe4, {1, 7}, kOptional, kDeferredShare);
  x.Amount("N43", "vICMSMonoDif", icms.vICMSMonoDif, kOptional, "Valor do ICMS diferido");
  x.Amount("N39", "vICMSMono", icms.vICMSMono, kOptional, kOwnFuelTax);
  x.Field("N15", "qBCMonoDif", icms.qBCMonoDif, tcDe4, {1, 15}, kOptional, "Quantidade tributada diferida");
  x.Field("N15", "adRemICMSDif", icms.adRemICMSDif, tcDe4, {1, 5}, kOptional, "Alíquota ad rem do imposto diferido");
}

void BindICMS61(NoteBinder& x, TICMS& icms) {
  x.Field("N15", "qBCMonoRet", icms.qBCMonoRet, tcDe4, {1, 15}, kRequired, "Quantidade tributada retida anteriormente");
  x.Field("N15", "adRemICMSRet", icms.adRemICMSRet, tcDe4, {1, 5}, kRequired,
          "Alíquota ad rem do imposto retido anteriormente");
  x.Amount("N17", "vICMSMonoRet", icms.vICMSMonoRet, kRequired, "Valor do ICMS retido anteriormente");
}

// The Simples Nacional

void BindICMSSN900(NoteBinder& x, TICMS& icms) {
  // The three parts are independent, and a group with none of them is written with just its origin
  // and code. The plain tests work because reading does not use this function.
  if (AnyPositive(icms.vBC, icms.vICMS)) BindOwnOperation(x, icms, Reduction::kOptionalAfterBase);
  if (AnyPositive(icms.vBCST, icms.vICMSST) || HasFund(x, icms, kSubstitutionFund)) BindSubstitution(x, icms);
  if (AnyPositive(icms.pCredSN, icms.vCredICMSSN)) BindCredit(x, icms);
}

// Amounts that the chosen group has no place for. Each one given is named in an alert, never lost unseen.

/// The groups of CST 10 and 90 have these, their share between states does not.
constexpr AmountRow kNotShared[] = {kOwnFund.base,
                                    kOwnFund.rate,
                                    kOwnFund.amount,
                                    {"N27a", "vICMSDeson", &TICMS::vICMSDeson, kExemption},
                                    {"N33a", "vICMSSTDeson", &TICMS::vICMSSTDeson, kSubstitutionExemption}};

/// Tax retained earlier and passed on has these, the group `ICMS60` that carries it below layout 4.00 does not; below
/// layout 2.00 neither the retained base nor the retained tax, the last two.
constexpr AmountRow kNotRetainedBefore200[] = {kPassedOnFund.base,
                                               kPassedOnFund.rate,
                                               kPassedOnFund.amount,
                                               {"N31", "vBCSTDest", &TICMS::vBCSTDest, kDestinationBase},
                                               {"N32", "vICMSSTDest", &TICMS::vICMSSTDest, kDestinationBase},
                                               {"N34", "pRedBCEfet", &TICMS::pRedBCEfet, kEffectiveReduction},
                                               {"N35", "vBCEfet", &TICMS::vBCEfet, kEffectiveBase},
                                               {"N36", "pICMSEfet", &TICMS::pICMSEfet, kEffectiveRate},
                                               {"N37", "vICMSEfet", &TICMS::vICMSEfet, kEffectiveTax},
                                               {"N26", "vBCSTRet", &TICMS::vBCSTRet, kPassedOnBase},
                                               {"N27", "vICMSSTRet", &TICMS::vICMSSTRet, kRetainedTax}};
/// From layout 2.00 on, the group carries the retained base and tax.
constexpr std::span<const AmountRow> kNotRetained(kNotRetainedBefore200, std::size(kNotRetainedBefore200) - 2);

// Reports and changes nothing: the amounts stay in the model. Zero amounts are passed over, and a
// group with an empty list of rows gives no alert.
void AlertUnwritten(NoteBinder& x, const TICMS& icms, std::string_view group, std::span<const AmountRow> rows) {
  for (const AmountRow& row : rows) {
    if (icms.*row.member > 0) {
      x.Alert(row.id, row.tag, row.description,
              "Valor não gerado: o grupo <" + std::string(group) + "> não possui esta TAG");
    }
  }
}

// Choosing the group

void BindOrigin(NoteBinder& x, TICMS& icms, Occurrence occurrence) {
  x.Field("N11", "orig", icms.orig, StrToOrigemMercadoria, {1, 1}, occurrence, "Origem da mercadoria");
}

void WriteSimplesGroup(NoteBinder& x, TICMS& icms) {
  // The tag does not always repeat the code: `ReadGroup` knows no tag for CSOSN 103, 300 or 400,
  // for instance. The exact code is therefore written in `CSOSN` below. `group` has to stay in
  // scope while the fields are bound, as they belong inside it.
  const auto group = x.Group("ICMSSN" + CSOSNIcmsToStrTagPos(icms.CSOSN));
  BindOrigin(x, icms, RequiredIf(!OneOf(icms.CSOSN, csosn102, csosn103, csosn300, csosn400, csosn900)));
  x.Write("N12a", "CSOSN", CSOSNIcmsToStr(icms.CSOSN), tcStr, {3, 3}, kRequired,
          "Código de Situação da Operação – Simples Nacional");
  // The order of these lines is the order in the XML. CSOSN 201 passes through two of them, the
  // substitution and then the credit, while 202 and 203 have only the substitution and 101 only
  // the credit.
  if (OneOf(icms.CSOSN, csosn201, csosn202, csosn203)) BindSubstitution(x, icms);
  if (OneOf(icms.CSOSN, csosn101, csosn201)) BindCredit(x, icms);
  if (icms.CSOSN == csosn500) BindRetained(x, icms, kRetainedFund);
  if (icms.CSOSN == csosn900) BindICMSSN900(x, icms);
}

// The answer of `GroupOfCST`. Without a `bind` the group gets only its origin and code; without
// `unwritten` rows no amount is reported as lacking a place.
struct InnerGroup {
  std::string_view tag;
  /// What follows `orig` and `CST`.
  void (*bind)(NoteBinder&, TICMS&) = nullptr;
  std::span<const AmountRow> unwritten;
};

InnerGroup GroupOfCST(const NoteBinder& x, const TICMS& icms) {
  // The choice follows `SituationOfGroup`, not `icms.CST` directly, while the code that
  // `WriteGroup` puts in the XML still comes from `icms.CST`.
  switch (SituationOfGroup(icms)) {
    case cst00: return {"ICMS00", BindICMS00};
    case cst02: return {"ICMS02", BindICMS02};
    case cst10: return {"ICMS10", BindICMS10};
    case cst15: return {"ICMS15", BindICMS15};
    case cst20: return {"ICMS20", BindICMS20};
    case cst30: return {"ICMS30", BindICMS30};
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
    case cstPart90: return {"ICMSPart", BindICMSPart, kNotShared};
    case cstRep41: return {"ICMSST", BindICMSST};
    case cstRep60: {
      // The one situation whose group depends on the layout. At 3.10, for example, it becomes
      // `ICMS60` with the first nine of the eleven rows to report, so a `vBCSTDest` of 50.00 leads
      // to an alert with ID N31. The retained base and tax must stay last in that table, as the
      // shorter list is made by cutting off two rows.
      if (x.From(kLayout400)) return {"ICMSST", BindICMSST};
      if (x.From(kLayout200)) return {"ICMS60", BindICMS60, kNotRetained};
      return {"ICMS60", BindICMS60, kNotRetainedBefore200};
    }
    // The layout has no group for the rest, and the schema will say so.
    case cst80: return {"ICMS80"};
    case cst81: return {"ICMS81"};
    default: return {"ICMS"};
  }
}

/// An item whose situation is only of the other regime, as a note read from XML may hold, would leave its group empty:
/// that is told as what it is, once, before the schema speaks of an element. Whether it was.
bool AlertedRegime(NoteBinder& x, const TICMS& icms, bool simples) {
  const std::string regime = CRTToStr(x.Note().Emit.CRT);
  // Speaks up only when the code that the regime needs is empty and the other one is filled. An
  // item with both codes passes, and so does one with neither.
  if (simples && icms.CSOSN == csosnVazio && icms.CST != cstVazio) {
    x.Alert("N12a", "CSOSN", "Código de Situação da Operação – Simples Nacional",
            fmt::format("O regime tributário do emitente (CRT {}) pede o CSOSN, e o item tem só o CST {}: informe o "
                        "CSOSN do item, ou o CRT do emitente",
                        regime, TCSTIcmsToStr(icms.CST)));
    return true;
  }
  if (!simples && icms.CST == cstVazio && icms.CSOSN != csosnVazio) {
    x.Alert("N12", "CST", "Código da situação tributária",
            fmt::format("O regime tributário do emitente (CRT {}) pede o CST, e o item tem só o CSOSN {} do Simples "
                        "Nacional: informe o CST do item, ou o CRT do emitente",
                        regime, CSOSNIcmsToStr(icms.CSOSN)));
    return true;
  }
  return false;
}

void WriteGroup(NoteBinder& x, TICMS& icms) {
  // These fuel situations are written by CST whatever the regime. An issuer in the Simples
  // Nacional with CST 61 therefore gets `ICMS61`, and no CSOSN is asked for.
  const bool single_phase = OneOf(icms.CST, cst02, cst15, cst53, cst61);
  const bool simples = !single_phase && OneOf(x.Note().Emit.CRT, crtSimplesNacional, crtMEI);
  // After that alert `ICMS` is left without an inner group. It has to come before either way of
  // writing, as both take the code for granted.
  if (AlertedRegime(x, icms, simples)) return;
  if (simples) return WriteSimplesGroup(x, icms);

  const InnerGroup inner = GroupOfCST(x, icms);
  const auto group = x.Group(inner.tag);
  BindOrigin(x, icms, kRequired);
  x.Write("N12", "CST", TCSTIcmsToStr(icms.CST), tcStr, {2, 2}, kRequired, "Código da situação tributária");
  // Null for situations such as CST 80 and 81, for which the layout has no group.
  if (inner.bind) inner.bind(x, icms);
  AlertUnwritten(x, icms, inner.tag, inner.unwritten);
}

/// Every field is taken from whichever group holds it.
void ReadFields(NoteBinder& x, TICMS& icms) {
  BindOrigin(x, icms, kRequired);
  x.Read("CST", icms.CST, StrToTCSTIcms);
  x.Read("CSOSN", icms.CSOSN, StrToCSOSNIcms);
  // Between them these name every field.
  for (const auto bind : {BindICMS51, BindICMSPart, BindICMSST, BindICMS15, BindICMS53, BindICMS61, BindCredit,
                          BindSubstitutionExemption}) {
    // The functions that write also read, but only those that do not put a plain `if` on amounts
    // not yet loaded. That is why `BindICMS00`, `BindICMS90` and `BindRetained` are not in the
    // list. A field added only to one of those would be written but not read back.
    bind(x, icms);
  }
  // Cannot join the list above: its further parameters give it another function type, and default
  // arguments do not help through a pointer.
  BindExemption(x, icms);
}

void ReadGroup(NoteBinder& x, TICMS& icms) {
  static constexpr auto kTags = std::to_array<std::string_view>(
      {"ICMS00",    "ICMS02",    "ICMS10",    "ICMS15",    "ICMS20",    "ICMS30",   "ICMS40",
       "ICMS51",    "ICMS53",    "ICMS60",    "ICMS61",    "ICMS70",    "ICMS90",   "ICMSSN101",
       "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900", "ICMSPart", "ICMSST"});
  // Reading does not depend on the regime or the CST: the tags are tried in turn, and the fields
  // are read from a group that is found.
  for (const std::string_view tag : kTags) {
    if (const auto group = x.Group(tag)) ReadFields(x, icms);
  }

  // These two groups use the codes of others; the model tells them apart by the situation.
  if (x.Has("ICMSPart")) {
    // Has to run after the fields are read, as it needs the CST. A 10 read from `ICMSPart` becomes
    // `cstPart10`; left as `cst10`, the item would be written back as `ICMS10`.
    if (icms.CST == cst10) icms.CST = cstPart10;
    if (icms.CST == cst90) icms.CST = cstPart90;
  } else if (x.Has("ICMSST")) {
    // The same for `ICMSST`, where 41 and 60 are also the codes of the groups `ICMS40` and
    // `ICMS60`.
    if (icms.CST == cst41) icms.CST = cstRep41;
    if (icms.CST == cst60) icms.CST = cstRep60;
  }
}

}  // namespace

// Writing and reading part here because they find the inner group in opposite ways: the writer
// derives its tag from the model, the reader learns the situation from the tag it finds. If `ICMS`
// itself is not there, the model is left alone.
void BindICMS(NoteBinder& x, TICMS& icms) {
  const auto group = x.Group("ICMS");
  if (!group) return;
  if (x.Writing()) {
    WriteGroup(x, icms);
  } else {
    ReadGroup(x, icms);
  }
}

}  // namespace zarvo::nfe
