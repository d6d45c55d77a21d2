// `total`. The totals are written as the note holds them; nothing is added up here.
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// These labels serve more than one field. kBase, kPIS and kCOFINS each appear in both ICMSTot and
// ISSQNtot, and kICMS also labels vFCPUFDest, vICMSUFDest and vICMSUFRemet, so a new wording
// changes each of those places at once.
constexpr std::string_view kBase = "Valor da BC do ICMS";
constexpr std::string_view kICMS = "Valor do ICMS";
constexpr std::string_view kPIS = "Valor do PIS";
constexpr std::string_view kCOFINS = "Valor do COFINS";

// Runs inside the ICMSTot group that BindICMSTot has opened and opens none of its own. The calls
// follow the ids upwards, so the version gates sit where their fields belong instead of being
// gathered at the end. With the kLayout310 gate open and the kLayout400 gate closed, the ids run
// W03, W04, W04a, W04c, W04e, W04g, W05, W06 and stop there.
void BindStateTax(NoteBinder& x, TICMSTot& total) {
  x.Amount("W03", "vBC", total.vBC, kRequired, kBase);
  x.Amount("W04", "vICMS", total.vICMS, kRequired, kICMS);
  if (x.WrittenFrom(kLayout310)) {
    x.Amount("W04a", "vICMSDeson", total.vICMSDeson, kRequired, "Valor do ICMS Desoneração");
    x.Amount("W04c", "vFCPUFDest", total.vFCPUFDest, kOptional, kICMS);
    x.Amount("W04e", "vICMSUFDest", total.vICMSUFDest, kOptional, kICMS);
    x.Amount("W04g", "vICMSUFRemet", total.vICMSUFRemet, kOptional, kICMS);
  }
  // vFCP has a gate of its own, apart from the other kLayout400 fields, because its place W04h
  // comes before vBCST and vST, which belong to older layouts too.
  if (x.WrittenFrom(kLayout400)) {
    x.Amount("W04h", "vFCP", total.vFCP, kRequired, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
  }
  x.Amount("W05", "vBCST", total.vBCST, kRequired, "Valor da BC do ICMS ST");
  x.Amount("W06", "vST", total.vST, kRequired, "Valor TOTAL Icms substituição Tributária");
  // Leaves only this helper; BindICMSTot goes on with vProd. A field that older layouts also need
  // must stand above this line.
  if (!x.WrittenFrom(kLayout400)) return;
  constexpr std::string_view kRetainedFund = "Valor do FCP retido por Substituição Tributária";
  // Both fund amounts carry the same description, so a message built from that text alone can't
  // tell them apart. The id and the tag can: W06a vFCPST, W06b vFCPSTRet.
  x.Amount("W06a", "vFCPST", total.vFCPST, kRequired, kRetainedFund);
  x.Amount("W06b", "vFCPSTRet", total.vFCPSTRet, kRequired, kRetainedFund);
  x.Amount("W06b1", "qBCMono", total.qBCMono, kOptional, "Quantidade tributada");
  x.Amount("W06c", "vICMSMono", total.vICMSMono, kOptional, "Valor do ICMS próprio");
  x.Amount("W06c1", "qBCMonoReten", total.qBCMonoReten, kOptional, "Quantidade tributada sujeita a retenção");
  x.Amount("W06d", "vICMSMonoReten", total.vICMSMonoReten, kOptional, "Valor do ICMS com retenção");
  x.Amount("W06d1", "qBCMonoRet", total.qBCMonoRet, kOptional, "Quantidade tributada retida anteriormente");
  x.Amount("W06e", "vICMSMonoRet", total.vICMSMonoRet, kOptional, "Valor do ICMS retido anteriormente");
}

// The group has no presence condition, unlike ISSQNtot and retTrib, so a note whose amounts are
// all zero is not held back here. The required amounts inside it go to the binder whatever their
// value.
void BindICMSTot(NoteBinder& x, TICMSTot& total) {
  const auto group = x.Group("ICMSTot");
  if (!group) return;
  BindStateTax(x, total);
  x.Amount("W07", "vProd", total.vProd, kRequired, "Valor Total Bruto dos Produtos ou Serviços");
  x.Amount("W08", "vFrete", total.vFrete, kRequired, "Valor Total do Frete");
  x.Amount("W09", "vSeg", total.vSeg, kRequired, "Valor Total do Seguro");
  x.Amount("W10", "vDesc", total.vDesc, kRequired, "Valor do desconto");
  x.Amount("W11", "vII", total.vII, kRequired, "Valor do Imposto de Importação");
  x.Amount("W12", "vIPI", total.vIPI, kRequired, "Valor do Imposto sobre Produtos Industrializados");
  // Gated in place so that vIPIDevol keeps its position between vIPI and vPIS.
  if (x.WrittenFrom(kLayout400)) x.Amount("W12a", "vIPIDevol", total.vIPIDevol, kRequired, "Valor do IPI Devolvido");
  x.Amount("W13", "vPIS", total.vPIS, kRequired, kPIS);
  x.Amount("W14", "vCOFINS", total.vCOFINS, kRequired, kCOFINS);
  x.Amount("W15", "vOutro", total.vOutro, kRequired, "Outras Despesas Acessórias");
  x.Amount("W16", "vNF", total.vNF, kRequired, "Valor Total do DF-e");
  x.Amount("W16a", "vTotTrib", total.vTotTrib, kOptional, "Valor Aproximado Total de Tributos");
}

void BindISSQNtot(NoteBinder& x, TISSQNtot& total) {
  // Five amounts decide whether the group is wanted. A vISS of 12.50 with the other four at zero
  // is enough, while a positive vDeducao or vISSRet does not count, because neither is in the
  // list.
  const auto group = x.Group("ISSQNtot", AnyPositive(total.vServ, total.vBC, total.vISS, total.vPIS, total.vCOFINS));
  if (!group) return;
  x.Amount("W18", "vServ", total.vServ, kOptional,
           "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço");
  x.Amount("W19", "vBC", total.vBC, kOptional, kBase);
  x.Amount("W20", "vISS", total.vISS, kOptional, "Valor do Imposto sobre Serviço");
  x.Amount("W21", "vPIS", total.vPIS, kOptional, kPIS);
  x.Amount("W22", "vCOFINS", total.vCOFINS, kOptional, kCOFINS);
  // The threshold depends on the direction. For a note at kLayout300, reading tests
  // Below(kLayout300), which is false, and goes on to dCompet and the rest; writing tests
  // Below(kLayout310), which is true, and stops after vCOFINS. Merging the two limits would either
  // lose fields on reading or add them to older notes on writing.
  if (x.Below(x.Writing() ? kLayout310 : kLayout300)) return;
  x.Date("W22a", "dCompet", total.dCompet, kRequired, "Data da Prestação do Serviço");
  x.Amount("W22b", "vDeducao", total.vDeducao, kOptional, "Valor da Dedução");
  x.Amount("W22c", "vOutro", total.vOutro, kOptional, "Valor Outras Deduções");
  x.Amount("W22d", "vDescIncond", total.vDescIncond, kOptional, "Valor Desconto Incondicionado");
  x.Amount("W22e", "vDescCond", total.vDescCond, kOptional, "Valor Desconto Condicionado");
  x.Amount("W22f", "vISSRet", total.vISSRet, kOptional, "Valor Retenção ISS");
  // Both branches treat RTISSNenhum as "no element": a missing tag stores that value, and the same
  // value makes the When condition false. Without the first branch, a missing tag would leave no
  // explicit regime in the record.
  if (x.Lacks("cRegTrib")) {
    total.cRegTrib = RTISSNenhum;
  } else if (x.When(total.cRegTrib != RTISSNenhum)) {
    x.Field("W22g", "cRegTrib", total.cRegTrib, StrToRegTribISSQN, {1, 1}, kOptional,
            "Código do Regime Especial de Tributação");
  }
}

// The condition names the same seven amounts that the group binds, so one positive amount is
// enough to ask for it. A field added below has to join that list too, or a note that fills
// nothing else would not count as having withheld taxes.
void BindWithheld(NoteBinder& x, TretTrib& taxes) {
  const auto group = x.Group("retTrib", AnyPositive(taxes.vRetPIS, taxes.vRetCOFINS, taxes.vRetCSLL, taxes.vBCIRRF,
                                                    taxes.vIRRF, taxes.vBCRetPrev, taxes.vRetPrev));
  if (!group) return;
  x.Amount("W24", "vRetPIS", taxes.vRetPIS, kOptional, "Valor Retido do PIS");
  x.Amount("W25", "vRetCOFINS", taxes.vRetCOFINS, kOptional, "Valor Retido do COFINS");
  x.Amount("W26", "vRetCSLL", taxes.vRetCSLL, kOptional, "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO");
  x.Amount("W27", "vBCIRRF", taxes.vBCIRRF, kOptional, "Base de Cálculo do IRRF");
  x.Amount("W28", "vIRRF", taxes.vIRRF, kOptional, "Valor do Imposto de Renda Retido na Fonte");
  x.Amount("W29", "vBCRetPrev", taxes.vBCRetPrev, kOptional, "Base de Cálculo da Retenção da Previdência Social");
  x.Amount("W30", "vRetPrev", taxes.vRetPrev, kOptional, "Valor da Retenção da Previdência Social");
}

}  // namespace

// Order matters here: the three groups carry ids that rise from W03 to W30, and the reform totals
// come after them. BindReformTotals receives the whole record, while the other helpers get only
// their own part of it.
void BindTotal(NoteBinder& x, TTotal& total) {
  const auto group = x.Group("total");
  if (!group) return;
  BindICMSTot(x, total.ICMSTot);
  BindISSQNtot(x, total.ISSQNtot);
  BindWithheld(x, total.retTrib);
  BindReformTotals(x, total);
}

}  // namespace zarvo::nfe
