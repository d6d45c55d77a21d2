/*
 * Describes an event's `infEvento` once for both directions; the binder decides whether a field is
 * read or written. Bind takes the head first, because the event type found there selects the row
 * of kEventKinds, and that row names the element inside `detEvento`. BindDetail then passes
 * through the fields in a fixed order, choosing by the same type.
 */
#include "mdfe/events/event_xml.h"

#include <algorithm>

#include "base/text.h"
#include "dfe/events/event_head_xml.h"
#include "mdfe/xml/payment.h"

namespace zarvo::mdfe {
namespace {

// A type without a row here gets no detail, neither read nor written. The suffix does not identify
// the type, since the inclusions of a driver and of documents share one.
constexpr EventKind kEventKinds[] = {
    {teCancelamento, "evCancMDFe", schevCancMDFe, "-can-eve.xml"},
    {teEncerramento, "evEncMDFe", schevEncMDFe, "-ped-eve.xml"},
    {teInclusaoCondutor, "evIncCondutorMDFe", schevIncCondutorMDFe, "-inc-eve.xml"},
    {teInclusaoDFe, "evIncDFeMDFe", schevInclusaoDFeMDFe, "-inc-eve.xml"},
    {tePagamentoOperacao, "evPagtoOperMDFe", schevPagtoOperMDFe, "-pag-eve.xml"},
    {teConfirmaServMDFe, "evConfirmaServMDFe", schevConfirmaServMDFe, "-ser-eve.xml"},
    {teAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe", schevAlteracaoPagtoServMDFe, "-alt-eve.xml"},
};

void BindClosing(xml::Binder& x, TDetEvento& detail) {
  x.Field("EP04", "dtEnc", detail.dtEnc, tcDat, {10, 10}, kRequired);
  x.Field("EP05", "cUF", detail.cUF, tcInt, {2, 2}, kRequired);
  x.Field("EP06", "cMun", detail.cMun, tcInt, {7, 7}, kRequired);
  // Only "1" sets the flag and only tiSim is written, so a no is expressed by leaving the element
  // out. Any other text leaves the flag as it was.
  if (x.Text("indEncPorTerceiro") == "1") detail.indEncPorTerceiro = tiSim;
  if (detail.indEncPorTerceiro == tiSim) x.Write("EP07", "indEncPorTerceiro", "1", tcStr, {1, 1}, kRequired);
}

void BindIncludedDocuments(xml::Binder& x, TDetEvento& detail) {
  x.Field("HP04", "cMunCarrega", detail.cMunCarrega, tcInt, {7, 7}, kRequired);
  x.Field("HP05", "xMunCarrega", detail.xMunCarrega, tcStr, {2, 60}, kRequired);
  for (auto& document : x.List("infDoc", detail.infDoc, {.id = "#1", .most = kMostItems, .append = true})) {
    x.Field("HP07", "cMunDescarga", document.cMunDescarga, tcInt, {7, 7}, kRequired);
    x.Field("HP08", "xMunDescarga", document.xMunDescarga, tcStr, {2, 60}, kRequired);
    x.Field("HP09", "chNFe", document.chNFe, tcStr, {44, 44}, kRequired);
  }
}

void BindDetail(xml::Binder& x, TInfEvento& event) {
  const TdfeTpEvento type = event.tpEvento;
  TDetEvento& detail = event.detEvento;

  x.Field("EP02", "descEvento", xml::WrittenAs(detail.descEvento, event.DescEvento()), tcStr, {4, 60}, kRequired);
  // When() holds back the writer alone. While reading, the fields below are tried whatever the
  // type is, so a new condition here restricts what is sent, not what is accepted.
  if (x.When(type != teInclusaoCondutor)) x.Field("EP03", "nProt", detail.nProt, tcStr, {15, 15}, kRequired);
  if (x.When(type == teCancelamento)) x.Field("EP04", "xJust", detail.xJust, tcStr, {15, 255}, kRequired);
  if (x.When(type == teEncerramento)) BindClosing(x, detail);
  if (const auto group = x.Group("condutor", type == teInclusaoCondutor)) {
    x.Field("EP04", "xNome", detail.xNome, tcStr, {1, 60}, kRequired);
    x.Field("EP05", "CPF", detail.CPF, tcStr, {11, 11}, kRequired);
  }
  if (x.When(type == teInclusaoDFe)) BindIncludedDocuments(x, detail);
  if (const auto group = x.Group("infViagens", type == tePagamentoOperacao)) {
    x.Field("EP04", "qtdViagens", detail.infViagens.qtdViagens, tcInt, {5, 5}, kRequired);
    x.Field("EP04", "nroViagem", detail.infViagens.nroViagem, tcInt, {5, 5}, kRequired);
  }
  if (x.When(OneOf(type, tePagamentoOperacao, teAlteracaoPagtoServMDFe))) {
    BindPayments(x, detail.infPag, PaymentsIn::kEvent);
  }
}

}  // namespace

// The pointer leads into the static table and stays valid for the whole run.
const EventKind* FindEventKind(TdfeTpEvento type) {
  const auto* found = std::ranges::find(kEventKinds, type, &EventKind::type);
  return found == std::end(kEventKinds) ? nullptr : found;
}

void Bind(xml::Binder& x, TInfEvento& event, const std::string& versao) {
  // Must come before the lookup by `tpEvento` below. The offset depends on the exact text "3.00".
  BindEventHead(x, event, kEventsMDFe, {.with_offset = versao == "3.00", .issuer_may_be_person = true});
  // This value lasts only when there is no `detEvento`; otherwise the attribute read below
  // replaces it.
  x.Read("verEvento", event.versaoEvento);

  const auto detEvento = x.Group("detEvento");
  if (!detEvento) return;
  if (x.Writing()) {
    x.Element().SetAttribute("versaoEvento", versao);
  } else {
    event.versaoEvento = Trim(x.Element().Attribute("versaoEvento"));
  }
  if (const EventKind* kind = FindEventKind(event.tpEvento)) {
    if (const auto group = x.Group(kind->element)) BindDetail(x, event);
  }
}

}  // namespace zarvo::mdfe
