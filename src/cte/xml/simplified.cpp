// The content of a simplified CT-e: one cargo and one taker, for several legs.
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kServiceValue = "Valor total da prestação do serviço";
constexpr std::string_view kReceivable = "Valor a Receber";

// One earlier document of a leg. The list of invoices below names those concerned when the earlier
// transport was partial, each by its key.
void Bind(CTeBinder& x, TinfDocAntCollectionItem& previous) {
  x.Key("#298", "chCTe", previous.chCTe, kRequired, kReferencedKey);
  x.Field("#349", "tpPrest", previous.tpPrest, StrTotpPrest, {1, 1}, kRequired, "Tipo de Prestação");
  for (auto& invoice : x.List("infNFeTranspParcial", previous.infNFeTranspParcial,
                              {"#351", 999, "Documentos de transporte anterior"})) {
    x.Key("#298", "chNFe", invoice.chNFe, kRequired, kReferencedKey);
  }
}

// Each leg carries its own route, price, components and invoices, since a simplified CT-e has no
// single route for the whole. The components and invoices go through the shared routines, so a
// change there reaches these legs too.
void Bind(CTeBinder& x, TdetCollectionItem& leg) {
  x.MunicipalityCode("#027", "cMunIni", leg.cMunIni);
  x.Field("#028", "xMunIni", leg.xMunIni, tcStr, {2, 60}, kRequired, kMunicipalityName);
  x.MunicipalityCode("#030", "cMunFim", leg.cMunFim);
  x.Field("#031", "xMunFim", leg.xMunFim, tcStr, {2, 60}, kRequired, kMunicipalityName);
  x.Money("#209", "vPrest", leg.vPrest, kRequired, kServiceValue);
  x.Money("#210", "vRec", leg.vRec, kRequired, kReceivable);
  BindComponents(x, leg.Comp);
  BindInvoices(x, leg.infNFe);
  for (auto& previous : x.List("infDocAnt", leg.infdocAnt, {"#345", 990, "Emissor do documento anterior"}))
    Bind(x, previous);
}

void Bind(CTeBinder& x, TinfModal& modals) {
  // The modal is taken from the identification, and its version is bound before the modal's own
  // group. When writing, at most one of the three groups appears; a modal outside them leaves just
  // what BindModalVersion puts out.
  const TModal modal = x.CTe.ide.modal;
  BindModalVersion(x);
  if (const auto group = x.Group("rodo", modal == mdRodoviario)) Bind(x, modals.rodo);
  if (const auto group = x.Group("aereo", modal == mdAereo)) Bind(x, modals.aereo);
  if (const auto group = x.Group("aquav", modal == mdAquaviario)) Bind(x, modals.aquav);
}

}  // namespace

void BindSimplifiedContent(CTeBinder& x, TCTe& cte) {
  if (const auto group = x.Group("infCarga")) Bind(x, cte.infCarga);
  // Numbering starts at 1 and follows the order of the list, so three legs get 1, 2 and 3. Reading
  // ignores the attribute and keeps the legs in the order in which they stand.
  int nItem = 0;
  for (auto& leg : x.List("det", cte.det, {"#148", 999})) {
    if (x.Writing()) x.Element().SetAttribute("nItem", std::to_string(++nItem));
    Bind(x, leg);
  }
  if (const auto group = x.Group("infModal")) Bind(x, cte.infModal);
  BindBilling(x, cte.cobr);
  // Left out when writing unless tpCTe marks a substitution; BindSubstitution makes that test
  // itself.
  BindSubstitution(x, cte.infCteSub);
  if (const auto group = x.Group("imp")) Bind(x, cte.imp);
  // The totals are bound as the record has them. Nothing here adds up vPrest and vRec of the legs,
  // so the caller must keep them in step.
  if (const auto group = x.Group("total")) {
    x.Money("#209", "vTPrest", cte.total.vTPrest, kRequired, kServiceValue);
    x.Money("#210", "vTRec", cte.total.vTRec, kRequired, kReceivable);
  }
}

}  // namespace zarvo::cte
