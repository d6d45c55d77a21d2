// The closing groups of the note: remarks, export, public purchase, sugar cane and farming.
#include <optional>
#include <string>

#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

constexpr std::string_view kForTaxOffice = "Observações de interesse do Fisco";
constexpr std::string_view kShippingState = "Sigla da UF onde ocorrerá o embarque dos produtos";
constexpr std::string_view kShippingPlace = "Local onde ocorrerá o embarque dos produtos";

// The rules for `tpAto` differ from its neighbours: it is optional, so a process without one is
// still complete.
void BindProcess(NoteBinder& x, TprocRefCollectionItem& process) {
  x.Field("Z11", "nProc", process.nProc, tcStr, {1, 60}, kRequired, "Identificador do processo ou ato concessório");
  x.Field("Z12", "indProc", process.indProc, StrToindProc, {1, 1}, kRequired, "Indicador da origem do processo");
  x.Field("Z13", "tpAto", process.tpAto, StrTotpAto, {2, 2}, kOptional, "Tipo do Ato Concessório");
}

// `dia` is an attribute holding a number, so the two directions are handled apart: writing sets it
// from the field, and reading looks it up and converts it. If the attribute is missing,
// `supply.dia` keeps the value it had.
void BindDailySupply(NoteBinder& x, TForDiaCollectionItem& supply) {
  if (x.Writing()) {
    x.Attribute("dia", supply.dia);
  } else if (const std::optional<std::string> day = x.Element().FindAttribute("dia")) {
    supply.dia = StrToInt(*day);
  }
  x.Field("ZC06", "qtde", supply.qtde, tcDe10, {11, 21}, kRequired, "Quantidade");
}

// The calls follow the order of the elements in the schema, not that of the ids, so ZF06 comes
// before ZF05. Sorting them by id would change the XML.
void BindTransitPermit(NoteBinder& x, TguiaTransito& permit) {
  x.Field("ZF06", "tpGuia", permit.tpGuia, StrTotpGuia, {0, 1}, kRequired);
  x.Field("ZF05", "UFGuia", permit.UFGuia, tcStr, {0, 2}, kRequired);
  x.Field("ZF07", "serieGuia", permit.serieGuia, tcStr, {1, 9}, kOptional);
  x.Field("ZF08", "nGuia", permit.nGuia, tcEsp, {1, 9}, kRequired);
}

}  // namespace

// Serves both the taxpayer's and the tax office's remarks; the ids are parameters so that each
// list raises alerts under its own.
void BindRemark(NoteBinder& x, TobsItem& remark, std::string_view name_id, std::string_view text_id) {
  x.Attribute("xCampo", remark.xCampo);
  const std::size_t length = Length(Trim(remark.xCampo));
  // The name is measured after trimming, but the attribute gets it untrimmed. A blank name and one
  // of 21 characters each raise an alert, with different messages; 20 characters pass. The alert
  // stops nothing, and the text is still bound below.
  if (length == 0 || length > 20) {
    x.Alert(name_id, "xCampo", "Identificação do Campo", length == 0 ? kNenhumValorInformado : kTamanhoMaior);
  }
  x.Field(text_id, "xTexto", remark.xTexto, tcStr, {1, 60}, kRequired, "Conteúdo do Campo");
}

// Nothing below runs unless the group is there, so an empty `TInfAdic` leaves no `infAdic`
// element.
void BindInfAdic(NoteBinder& x, TInfAdic& info) {
  const auto group = x.Group("infAdic", IsPresent(info));
  if (!group) return;
  x.Field("Z02", "infAdFisco", info.infAdFisco, tcStr, {1, 2000}, kOptional,
          "Informações adicionais de interesse do Fisco");
  x.Field("Z03", "infCpl", info.infCpl, tcStr, {1, 5000}, kOptional,
          "Informações complementares de interesse do Contribuinte");

  // Hosts know the alerts "ZO5" and "ZO8" with the letter O.
  constexpr xml::ListRule kTaxpayer{
      .id = "Z04", .most = 10, .description = "Observações de interesse do Contribuite", .alert_first = true};
  for (auto& remark : x.List("obsCont", info.obsCont, kTaxpayer)) BindRemark(x, remark, "ZO5", "Z06");
  constexpr xml::ListRule kTaxOffice{.id = "Z07", .most = 10, .description = kForTaxOffice, .alert_first = true};
  for (auto& remark : x.List("obsFisco", info.obsFisco, kTaxOffice)) BindRemark(x, remark, "ZO8", "Z09");
  // Unlike the remarks above, this list does not set `alert_first`, and it admits 100 entries
  // instead of 10.
  for (auto& process : x.List("procRef", info.procRef, {.id = "Z10", .most = 100, .description = kForTaxOffice})) {
    BindProcess(x, process);
  }
}

// The group has two forms that share the ids ZA02 and ZA03 but not the element names. From layout
// 3.10 it uses `UFSaidaPais` and `xLocExporta`, before that `UFEmbarq` and `xLocEmbarq`. Each form
// has its own fields in `TExporta`, and values in the fields of the other form are not carried
// over.
void BindExporta(NoteBinder& x, TExporta& exporta) {
  const bool current = x.From(kLayout310);
  // Only the fields of the form in use count. `xLocDespacho` is not among them, so a dispatch
  // place alone does not call for the group.
  const auto group = x.Group("exporta", current ? AnyFilled(exporta.UFSaidaPais, exporta.xLocExporta)
                                                : AnyFilled(exporta.UFembarq, exporta.xLocEmbarq));
  if (!group) return;
  if (x.When(current)) {
    x.Field("ZA02", "UFSaidaPais", exporta.UFSaidaPais, tcStr, {2, 2}, kRequired, kShippingState)
        .Check(ValidarUF(exporta.UFSaidaPais));
    x.Field("ZA03", "xLocExporta", exporta.xLocExporta, tcStr, {1, 60}, kRequired, kShippingPlace);
    x.Field("ZA04", "xLocDespacho", exporta.xLocDespacho, tcStr, {1, 60}, kOptional, "Local de Despacho");
  }
  if (x.When(!current)) {
    x.Field("ZA02", "UFEmbarq", exporta.UFembarq, tcStr, {2, 2}, kRequired, kShippingState)
        .Check(ValidarUF(exporta.UFembarq));
    x.Field("ZA03", "xLocEmbarq", exporta.xLocEmbarq, tcStr, {1, 60}, kRequired, kShippingPlace);
  }
}

void BindCompra(NoteBinder& x, TCompra& compra) {
  const auto group = x.Group("compra", IsPresent(compra));
  if (!group) return;
  x.Field("ZB02", "xNEmp", compra.xNEmp, tcStr, {1, 22}, kOptional, "Nota de Empenho");
  x.Field("ZB03", "xPed", compra.xPed, tcStr, {1, 60}, kOptional, "Pedido");
  x.Field("ZB04", "xCont", compra.xCont, tcStr, {1, 60}, kOptional, "Contrato");
}

// Totals are bound as they stand in `cana`: nothing here adds up `fordia` or `deduc`, or derives
// `vLiqFor` from `vFor` and `vTotDed`. The caller must keep them in agreement. The daily supplies
// stand between the reference month and the totals, and the deductions between quantities and
// values, so the calls must keep this order.
void BindCana(NoteBinder& x, Tcana& cana) {
  const auto group = x.Group("cana", IsPresent(cana));
  if (!group) return;
  x.Field("ZC02", "safra", cana.safra, tcStr, {4, 9}, kOptional, "Identificação da safra");
  x.Field("ZC03", "ref", cana.ref, tcStr, {4, 9}, kOptional, "Mês e ano de referência");
  constexpr xml::ListRule kDays{
      .id = "ZC04", .most = 31, .description = "Grupo de Fornecimento diário de cana", .alert_first = true};
  for (auto& supply : x.List("forDia", cana.fordia, kDays)) BindDailySupply(x, supply);
  x.Field("ZC07", "qTotMes", cana.qTotMes, tcDe10, {1, 21}, kRequired, "Quantidade Total do Mês");
  x.Field("ZC08", "qTotAnt", cana.qTotAnt, tcDe10, {1, 21}, kRequired, "Quantidade Total Anterior");
  x.Field("ZC09", "qTotGer", cana.qTotGer, tcDe10, {1, 21}, kRequired, "Quantidade Total Geral");
  constexpr xml::ListRule kDeductions{
      .id = "ZC10", .most = 10, .description = "Grupo de Deduções – Taxas e Contribuições", .alert_first = true};
  for (auto& deduction : x.List("deduc", cana.deduc, kDeductions)) {
    // Each deduction is two required fields, so an entry with a blank description still takes
    // part.
    x.Field("ZC11", "xDed", deduction.xDed, tcStr, {1, 60}, kRequired, "Descrição da Dedução");
    x.Amount("ZC12", "vDed", deduction.vDed, kRequired, "Valor da Dedução");
  }
  x.Amount("ZC13", "vFor", cana.vFor, kRequired, "Valor dos Fornecimentos");
  x.Amount("ZC14", "vTotDed", cana.vTotDed, kRequired, "Valor Total da Dedução");
  x.Amount("ZC15", "vLiqFor", cana.vLiqFor, kRequired, "Valor Líquido dos Fornecimentos");
}

void BindAgropecuario(NoteBinder& x, Tagropecuario& farming) {
  // The schema admits prescriptions or a permit, not both.
  const bool prescribed = !farming.defensivo.empty();
  // A permit counts as present when its type is something other than `tpgNenhum`; its other fields
  // are not looked at.
  const auto group = x.Group("agropecuario", prescribed || farming.guiaTransito.tpGuia != tpgNenhum);
  if (!group) return;
  for (auto& pesticide : x.List("defensivo", farming.defensivo, {.id = "ZF02", .most = 20, .append = true})) {
    x.Field("ZF03", "nReceituario", pesticide.nReceituario, tcStr, {1, 30}, kRequired);
    x.Field("ZF03a", "CPFRespTec", pesticide.CPFRespTec, tcStr, {1, 11}, kRequired);
  }
  // The group is asked for only without prescriptions, which keeps the two alternatives apart.
  if (const auto permit = x.Group("guiaTransito", !prescribed)) BindTransitPermit(x, farming.guiaTransito);
}

}  // namespace zarvo::nfe
