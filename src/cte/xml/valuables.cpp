// The transport of valuables: the content of a GTV-e, and the GTV-e that a CT-e OS charges for.
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

void BindPlace(CTeBinder& x, std::string_view tag, TEnderEmit& place) {
  // The street decides whether the place is written: one with a city but no street is left out,
  // its phone included.
  if (const auto group = x.Group(tag, !place.xLgr.empty())) {
    Bind(x, place);
    x.Phone("126", place.fone);
  }
}

void Bind(CTeBinder& x, TdetGTV& detail) {
  // Each entry is a kind of valuables with its amount; xMoedaEstr is optional because it names a
  // foreign currency.
  for (auto& kind : x.List("infEspecie", detail.infEspecie, {"#138", 999})) {
    x.Field("#139", "tpEspecie", kind.tpEspecie, StrToTEspecie, {1, 1}, kRequired, "Tipo de Espécie");
    x.Money("#140", "vEspecie", kind.vEspecie, kRequired, "Valor em Espécie");
    x.Field("#141", "tpNumerario", kind.tpNumerario, StrTotpNumerario, {1, 1}, kRequired, "Tipo de Numerário");
    x.Field("#142", "xMoedaEstr", kind.xMoedaEstr, tcStr, {2, 60}, kOptional, "Nome da Moeda Estrangeira");
  }
  // The quantity is a single figure for the whole transport and stands between the two lists.
  x.Field("#143", "qCarga", detail.qCarga, tcDe4, {1, 15}, kRequired, "Quantidade de Carga");
  for (auto& vehicle : x.List("infVeiculo", detail.infVeiculo, {"#148", 999})) {
    x.Field("#145", "placa", vehicle.placa, tcStr, {1, 7}, kRequired, "Placa do Veículo");
    x.Field("#146", "UF", vehicle.UF, tcStr, {2, 2}, kOptional, kStateAbbreviation);
    x.Field("#147", "RNTRC", vehicle.RNTRC, tcStr, {8, 8}, kOptional, kCarrierRegistration);
  }
}

}  // namespace

void BindGTVeContent(CTeBinder& x, TCTe& cte) {
  // Origin and destination may be missing, but detGTV is opened without a condition, so a GTV-e is
  // written with that group even when its lists are empty.
  BindPlace(x, "origem", cte.origem);
  BindPlace(x, "destino", cte.destino);
  if (const auto group = x.Group("detGTV")) Bind(x, cte.detGTV);
}

void Bind(CTeBinder& x, TinfGTVeCollectionItem& gtve) {
  // Bound as plain text of 44 characters, not through the Key routine that the other references
  // use.
  x.Field("#390", "chCTe", gtve.chCTe, tcStr, {44, 44}, kRequired, kDocumentKey);
  for (auto& component : x.Repeated("Comp", gtve.Comp, {"#211", 990})) {
    // The amount alone decides here, while BindComponents also asks for a name. The type in tpComp
    // identifies the component, so xComp may be missing: one with vComp 50 and no description is
    // written, one with vComp 0 is not.
    if (const auto group = x.Group("Comp", component.vComp != 0)) {
      x.Field("#212", "tpComp", component.tpComp, StrTotpComp, {1, 1}, kRequired, "Tipo de Componente");
      x.Money("#213", "vComp", component.vComp, kRequired, "Valor do Componente");
      x.Field("#213", "xComp", component.xComp, tcStr, {1, 15}, kOptional, "Descrição do Componente");
    }
  }
}

}  // namespace zarvo::cte
