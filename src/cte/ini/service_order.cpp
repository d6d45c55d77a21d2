// The groups of a CT-e OS: the states it crosses, its service, the documents it refers to, its insurance, its road
// modal and the GTV-e that it covers.
#include "cte/ini/sections.h"

namespace zarvo::cte {
namespace {

/// A ticket's key, or a paper document; the list ends where neither is given.
void BindReferences(ini::Binder& x, std::vector<TinfDocRefCollectionItem>& references) {
  const auto given = [](const ini::Binder& y) { return ini::Filled("nDoc")(y) || ini::Filled("chBPe")(y); };
  for (auto& reference : x.List("infDocRef", references, given)) {
    x.Key("chBPe", reference.chBPe);
    if (x.ReadWhen(reference.chBPe.empty())) {
      x.Key("nDoc", reference.nDoc);
      x.Key("serie", reference.serie);
      x.Key("subserie", reference.subserie);
      x.Date("dEmi", reference.dEmi);
      x.Key("vDoc", reference.vDoc);
    }
  }
}

void BindInsurance(ini::Binder& x, std::vector<TSegCollectionItem>& insurance) {
  for (auto& policy : x.List("seg", insurance, ini::Filled("respSeg"))) {
    x.Key("respSeg", policy.respSeg, StrToTpRspSeguro);
    x.Key("xSeg", policy.xSeg);
    x.Key("nApol", policy.nApol);
    x.Key("nAver", policy.nAver);
    x.Key("vCarga", policy.vCarga);
  }
}

/// Its state is `propUF` or, in a section that lacks it, `UF`: in the vehicle's own section, the vehicle's state.
void BindOwner(ini::Binder& x, TPropOS& owner) {
  x.Key("CNPJCPF", owner.CNPJCPF);
  x.Key("TAF", owner.TAF);
  x.Key("NroRegEstadual", owner.NroRegEstadual);
  x.Key("xNome", owner.xNome);
  x.Key("IE", owner.IE);
  x.Write("UF", owner.UF);
  if (x.Reading()) x.Key("propUF", owner.UF, x.Text("UF"));
  x.Key(ini::Names("ProptpProp", "tpProp").WrittenAs("tpProp"), owner.tpProp, StrToTpProp);
}

void BindVehicleKeys(ini::Binder& x, TVeicOS& vehicle) {
  x.Key("placa", vehicle.placa);
  x.Key("RENAVAM", vehicle.RENAVAM);
  x.Key("UF", vehicle.UF);
}

/// One vehicle, which the last of the sections gives; its owner is in [propnnn], else in the vehicle's section.
void BindVehicle(ini::Binder& x, TVeicOS& vehicle) {
  if (x.Writing()) {
    if (vehicle.placa.empty()) return;
    if (const auto section = x.Entry("veic", 1)) BindVehicleKeys(x, vehicle);
    const auto section = x.Entry("prop", 1);
    return BindOwner(x, vehicle.prop);
  }
  for (int number = 1;; ++number) {
    const auto section = x.Entry("veic", number);
    if (!ini::Filled("placa")(x)) return;
    BindVehicleKeys(x, vehicle);
    const auto owner = x.Section(x.Exists("prop") ? "prop" : "veic");
    BindOwner(x, vehicle.prop);
  }
}

void BindRoad(ini::Binder& x, TRodoOS& rodo) {
  const auto given = [](const ini::Binder& y) { return !y.Text("TAF").empty() || !y.Text("NroRegEstadual").empty(); };
  {
    const auto section = x.Section("RodoOS", !rodo.TAF.empty() || !rodo.NroRegEstadual.empty(), given);
    if (!section) return;
    x.Key("TAF", rodo.TAF);
    x.Key("NroRegEstadual", rodo.NroRegEstadual);
  }
  BindVehicle(x, rodo.veic);
  if (const auto section = x.Section("infFretamento", true, ini::SectionExists)) {
    x.Key("tpFretamento", rodo.infFretamento.tpFretamento, StrToTpFretamento, "1");
    x.Key("dhViagem", rodo.infFretamento.dhViagem);
  }
}

void BindValuablesCovered(ini::Binder& x, std::vector<TinfGTVeCollectionItem>& covered) {
  for (auto& gtv : x.List("infGTVe", covered, ini::Filled("chCTe"))) {
    x.Key("chCTe", gtv.chCTe);
    for (auto& component : x.List("infGTVeComp", gtv.Comp, ini::Filled("vComp"))) {
      x.Key("tpComp", component.tpComp, StrTotpComp, "0");
      x.Key("vComp", component.vComp);
      x.Key("xComp", component.xComp);
    }
  }
}

}  // namespace

void BindServiceOrder(ini::Binder& x, TCTe& cte) {
  TInfCTeNorm& norm = cte.infCTeNorm;
  for (auto& state : x.List("infPercurso", cte.ide.infPercurso, ini::Filled("UFPer"))) x.Key("UFPer", state.UFPer);
  BindComplement(x, cte.Compl);
  BindIssuer(x, cte.emit);
  BindTaker(x, cte.toma);
  BindServiceValue(x, cte.vPrest);
  BindTaxes(x, cte.imp, cte.ide.modelo);
  if (const auto section = x.Section("infCTeNorm")) x.Key("refCTeCanc", norm.refCTeCanc);
  if (OneOf(cte.ide.tpCTe, tcNormal, tcSubstituto)) {
    if (const auto section = x.Section("infServico")) {
      x.Key("xDescServ", norm.infServico.xDescServ);
      x.Key("qCarga", norm.infServico.qCarga);
    }
    BindReferences(x, norm.infDocRef);
    BindInsurance(x, norm.seg);
    BindRoad(x, norm.rodoOS);
    if (const auto section = x.Section("infCteSub")) x.Key("chCte", norm.infCteSub.chCte);
    BindBilling(x, norm.cobr);
    BindValuablesCovered(x, norm.infGTVe);
  }
  if (cte.ide.tpCTe == tcComplemento) BindComplemented(x, cte);
}

}  // namespace zarvo::cte
