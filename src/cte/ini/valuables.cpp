// The groups of a GTV-e: where the valuables go from and to, and what they are and travel in.
#include "cte/ini/sections.h"

namespace zarvo::cte {
namespace {

void BindDetail(ini::Binder& x, TdetGTV& detail) {
  if (const auto section = x.Section("detGTV")) BindAsCurrency(x, "qCarga", detail.qCarga);
  for (auto& kind : x.List("infEspecie", detail.infEspecie, ini::Filled("vEspecie"))) {
    x.Key("tpEspecie", kind.tpEspecie, StrToTEspecie, "0");
    BindAsCurrency(x, "vEspecie", kind.vEspecie);
    x.Key("tpNumerario", kind.tpNumerario, StrTotpNumerario, "0");
    x.Key("xMoedaEstr", kind.xMoedaEstr);
  }
  for (auto& vehicle : x.List("infVeiculo", detail.infVeiculo, ini::Filled("placa"))) {
    x.Key("placa", vehicle.placa);
    x.Key("UF", vehicle.UF);
    x.Key("RNTRC", vehicle.RNTRC);
  }
}

}  // namespace

void BindValuables(ini::Binder& x, TCTe& cte) {
  BindComplement(x, cte.Compl);
  BindIssuer(x, cte.emit);
  BindSender(x, cte.rem, /*with_pickup=*/false);
  BindRecipient(x, cte.dest);
  BindPlaceOfValuables(x, "origem", cte.origem);
  BindPlaceOfValuables(x, "destino", cte.destino);
  BindDetail(x, cte.detGTV);
}

}  // namespace zarvo::cte
