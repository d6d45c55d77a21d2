// The taxes of the consumption-tax reform, `IBSCBS`.
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kSituation = "Código da situação tributária";
constexpr std::string_view kClassification = "Código de Classificação Tributária do IBS e CBS";

// Rates of this reform use tcDe4, unlike those of the ICMS, which use tcDe2. Going through one
// routine keeps the type and size the same for every one of them.
void BindRate(CTeBinder& x, std::string_view id, std::string_view tag, double& member, std::string_view description) {
  x.Field(id, tag, member, tcDe4, {1, 7}, kRequired, description);
}

// The state's IBS, the municipality's IBS and the CBS share these three groups through a common
// base. The ids and descriptions are therefore the same for each, whichever tax is being bound.
void BindReliefs(CTeBinder& x, SphereReliefs& reliefs) {
  // The percentage decides: a vDif with pDif at 0 is not written.
  if (const auto group = x.Group("gDif", reliefs.gDif.pDif > 0)) {
    BindRate(x, "#10", "pDif", reliefs.gDif.pDif, "Percentual de diferimento");
    x.Money("#11", "vDif", reliefs.gDif.vDif, kRequired, "Valor do Diferimento");
  }
  if (const auto group = x.Group("gDevTrib", reliefs.gDevTrib.vDevTrib > 0)) {
    x.Money("#13", "vDevTrib", reliefs.gDevTrib.vDevTrib, kRequired, "Valor do tributo devolvido");
  }
  TgRed& reduction = reliefs.gRed;
  // A purchase by the government brings this group even when both percentages are 0. Otherwise one
  // positive percentage is enough, and then both are bound.
  if (const auto group =
          x.Group("gRed", reduction.pRedAliq > 0 || reduction.pAliqEfet > 0 || x.CTe.ide.gCompraGov.Applies())) {
    BindRate(x, "#15", "pRedAliq", reduction.pRedAliq, "Percentual da redução de alíquota");
    BindRate(x, "#16", "pAliqEfet", reduction.pAliqEfet,
             "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo");
  }
}

// Each tax puts its rate first, then its reliefs, then its value. The three groups are opened
// without a condition, so a tax at rate 0 still gets its group.
void BindSpheres(CTeBinder& x, TgIBSCBS& taxes) {
  if (const auto group = x.Group("gIBSUF")) {
    BindRate(x, "#6", "pIBSUF", taxes.gIBSUF.pIBS, "Alíquota do IBS de competência das UF");
    BindReliefs(x, taxes.gIBSUF);
    x.Money("#23", "vIBSUF", taxes.gIBSUF.vIBS, kRequired, "Valor do IBS de competência da UF");
  }
  if (const auto group = x.Group("gIBSMun")) {
    BindRate(x, "#6", "pIBSMun", taxes.gIBSMun.pIBS, "Alíquota do IBS de competência do Município");
    BindReliefs(x, taxes.gIBSMun);
    x.Money("#23", "vIBSMun", taxes.gIBSMun.vIBS, kRequired, "Valor do IBS de competência do Município");
  }
  // The total of the IBS stands between the municipal group and the CBS. It comes from the record
  // and is not the sum of vIBSUF and vIBSMun made here.
  x.Money("#26a", "vIBS", taxes.vIBS, kRequired, "Valor da IBS");
  if (const auto group = x.Group("gCBS")) {
    BindRate(x, "#44", "pCBS", taxes.gCBS.pCBS, "Alíquota da CBS");
    BindReliefs(x, taxes.gCBS);
    x.Money("#61", "vCBS", taxes.gCBS.vCBS, kRequired, "Valor da CBS");
  }
}

void Bind(CTeBinder& x, TgTribRegular& regular) {
  constexpr std::string_view kRate = "Valor da alíquota";
  constexpr std::string_view kTax = "Valor do Tributo";
  x.Field("#56", "CSTReg", regular.CSTReg, StrToCSTIBSCBS, {3, 3}, kRequired, kSituation);
  x.Field("#57", "cClassTribReg", regular.cClassTribReg, tcStr, {6, 6}, kRequired, kClassification);
  BindRate(x, "#58", "pAliqEfetRegIBSUF", regular.pAliqEfetRegIBSUF, kRate);
  x.Money("#59", "vTribRegIBSUF", regular.vTribRegIBSUF, kRequired, kTax);
  BindRate(x, "#60", "pAliqEfetRegIBSMun", regular.pAliqEfetRegIBSMun, kRate);
  x.Money("#61", "vTribRegIBSMun", regular.vTribRegIBSMun, kRequired, kTax);
  BindRate(x, "#62", "pAliqEfetRegCBS", regular.pAliqEfetRegCBS, kRate);
  x.Money("#63", "vTribRegCBS", regular.vTribRegCBS, kRequired, kTax);
}

// All six fields have the same id, so the tag and the description are what tells them apart.
void Bind(CTeBinder& x, TgTribCompraGov& purchase) {
  BindRate(x, "#1", "pAliqIBSUF", purchase.pAliqIBSUF, "Aliquota do IBS UF");
  x.Money("#1", "vTribIBSUF", purchase.vTribIBSUF, kRequired, "Valor da Tributação do IBS UF");
  BindRate(x, "#1", "pAliqIBSMun", purchase.pAliqIBSMun, "Aliquota do IBS Municipal");
  x.Money("#1", "vTribIBSMun", purchase.vTribIBSMun, kRequired, "Valor da Tributação do IBS Municipal");
  BindRate(x, "#1", "pAliqCBS", purchase.pAliqCBS, "Aliquota do CBS");
  x.Money("#1", "vTribCBS", purchase.vTribCBS, kRequired, "Valor da Tributação do CBS");
}

// One positive amount opens the group, and then both are bound. With vIBSEstCred at 0 and
// vCBSEstCred at 5, the group is written and holds the two.
void BindCreditReversal(CTeBinder& x, TgEstornoCred& reversal) {
  if (const auto group = x.Group("gEstornoCred", reversal.vIBSEstCred > 0 || reversal.vCBSEstCred > 0)) {
    x.Field("#1", "vIBSEstCred", reversal.vIBSEstCred, tcDe2, {1, 7}, kRequired, "Valor do IBS a ser estornado");
    x.Money("#1", "vCBSEstCred", reversal.vCBSEstCred, kRequired, "Valor do CBS a ser estornado");
  }
}

void Bind(CTeBinder& x, TgIBSCBS& taxes) {
  x.Money("#4", "vBC", taxes.vBC, kRequired, "Valor da BC do ICMS");
  BindSpheres(x, taxes);
  if (const auto group = x.Group("gTribRegular", taxes.gTribRegular.CSTReg != cstNenhum)) Bind(x, taxes.gTribRegular);
  // Both conditions must hold: a positive state rate and a known kind of government body. A
  // purchase with just the municipal or the CBS rate filled does not bring the group.
  const bool government = taxes.gTribCompraGov.pAliqIBSUF > 0 && x.CTe.ide.gCompraGov.tpEnteGov != tcgNenhum;
  if (const auto group = x.Group("gTribCompraGov", government)) Bind(x, taxes.gTribCompraGov);
  // Some software puts the reversal here.
  if (x.Reading()) BindCreditReversal(x, taxes.gEstornoCred);
}

}  // namespace

void Bind(CTeBinder& x, TIBSCBS& taxes) {
  x.Field("#1", "CST", taxes.CST, StrToCSTIBSCBS, {3, 3}, kRequired, kSituation);
  x.Field("#2", "cClassTrib", taxes.cClassTrib, tcStr, {6, 6}, kRequired, kClassification);
  x.Field("#3", "indDoacao", taxes.indDoacao, StrToTIndicadorEx, {1, 1}, kOptional, "Informar quando doação");
  // The base decides whether the amounts appear. With vBC at 0, what is written is the situation,
  // the classification and perhaps the donation mark, which suits a situation without tax.
  if (const auto group = x.Group("gIBSCBS", taxes.gIBSCBS.vBC > 0)) Bind(x, taxes.gIBSCBS);
  // Although its record sits inside gIBSCBS, the reversal is written beside that group. It can
  // therefore appear when vBC is 0 and the group itself is missing.
  BindCreditReversal(x, taxes.gIBSCBS.gEstornoCred);
}

}  // namespace zarvo::cte
