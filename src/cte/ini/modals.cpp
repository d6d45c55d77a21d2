// The modes of transport of a CT-e: road, air, water, rail and pipeline. A text is read for every mode whose guard
// key it gives; a document is written for its own mode only.
#include <fmt/core.h>

#include "base/text.h"
#include "cte/ini/sections.h"

namespace zarvo::cte {
namespace {

// Binds the transport details of a CT-e between INI sections and one record for each mode.
// BindModals chooses the mode and hands the layout version to air and rail, whose keys depend on
// it. On reading, a mode counts only if its section gives the guard key, such as CL for air; its
// lists then run on until an entry lacks the key that marks it as filled. Road departs from this
// pattern on writing, where collection orders do not depend on [Rodo].
constexpr LayoutVersion kLayout300 = VersaoCTeToDbl(ve300);

/// A code whose blank text leaves the member as it was.
template <typename Enum>
void BindUnlessBlank(ini::Binder& x, std::string_view key, Enum& member, const FromCode<Enum>& convert) {
  // The text is tested before Key is called, so a blank never reaches the conversion on reading.
  if (x.ReadWhen(!x.Text(key).empty())) x.Key(key, member, convert);
}

// An entry counts by its nOcc, so on reading an order without one ends the list, even if its other
// keys are given.
void BindCollectionOrders(ini::Binder& x, std::vector<TOccCollectionItem>& orders) {
  for (auto& order : x.List(ini::Names("Occ").WrittenAs("occ"), orders, ini::Filled("nOcc"))) {
    x.Key("serie", order.serie);
    x.Key("nOcc", order.nOcc);
    x.Date("dEmi", order.dEmi);
    x.Key("CNPJ", order.emiOcc.CNPJ);
    x.Key("cInt", order.emiOcc.cInt);
    x.Key("IE", order.emiOcc.IE);
    x.Key("UF", order.emiOcc.UF);
    x.Key("fone", order.emiOcc.fone);
  }
}

/// In [propnnn], else in the vehicle's own section.
void BindOwner(ini::Binder& x, TVeicCollectionItem& vehicle) {
  // The fallback is for reading only; writing puts the owner into [prop]. The vehicle's entry must
  // still be open here, since no number is passed and the section takes that of the vehicle.
  const auto section = x.Section(x.Reading() && !x.Exists("prop") ? "veic" : "prop");
  TProp& owner = vehicle.Prop;
  x.Key("CNPJ", owner.CNPJCPF);
  x.Key("RNTRC", owner.RNTRC);
  x.Key("xNome", owner.xNome);
  x.Key("IE", owner.IE);
  // On reading, the vehicle's state stands in for a missing PropUF: with UF=SP and no PropUF, the
  // owner gets SP. BindVehicles must therefore bind UF before it calls this.
  x.Key("PropUF", owner.UF, vehicle.UF);
  // Where owner and vehicle share a section, tpProp is also the vehicle's own key, so ProptpProp
  // gives the owner's type a name apart. Only that name is written.
  x.Key(ini::Names("ProptpProp", "tpProp").WrittenAs("ProptpProp"), owner.tpProp, StrToTpProp);
}

void BindVehicles(ini::Binder& x, std::vector<TVeicCollectionItem>& vehicles) {
  for (auto& vehicle : x.List("veic", vehicles, ini::Filled("RENAVAM"))) {
    x.Key("cInt", vehicle.cInt);
    x.Key("RENAVAM", vehicle.RENAVAM);
    x.Key("placa", vehicle.placa);
    x.Key("tara", vehicle.tara);
    x.Key("capKG", vehicle.capKG);
    x.Key("capM3", vehicle.capM3);
    BindUnlessBlank(x, "tpProp", vehicle.tpProp, StrToTpPropriedade);
    BindUnlessBlank(x, "tpVeic", vehicle.tpVeic, StrToTpVeiculo);
    BindUnlessBlank(x, "tpRod", vehicle.tpRod, StrToTpRodado);
    BindUnlessBlank(x, "tpCar", vehicle.tpCar, StrToTpCarroceria);
    x.Key("UF", vehicle.UF);
    BindOwner(x, vehicle);
  }
}

void BindRail(ini::Binder& x, TFerrov& ferrov, LayoutVersion versao) {
  const auto section = x.Section("ferrov", true, ini::NotEmpty("tpTraf"));
  if (!section) return;
  // A plain flag, not a When condition as in BindAir, so it governs reading too: from kLayout300
  // on, idTrem and the wagons are passed over even if the text gives them, and before it
  // chCTeFerroOrigem is.
  const bool older = versao < kLayout300;
  x.Key("tpTraf", ferrov.tpTraf, StrToTpTrafego);
  x.Key("fluxo", ferrov.fluxo, "0");
  x.Key("vFrete", ferrov.vFrete);
  x.Key("respFat", ferrov.trafMut.respFat, StrToTrafegoMutuo);
  x.Key("ferrEmi", ferrov.trafMut.ferrEmi, StrToTrafegoMutuo);
  if (older) {
    x.Key("idTrem", ferrov.idTrem, "0");
  } else {
    x.Key("chCTeFerroOrigem", ferrov.trafMut.chCTeFerroOrigem);
  }
  // The railway's address has no section of its own; BindStreet puts its keys next to CNPJ and IE.
  for (auto& railway : x.List("ferroEnv", ferrov.ferroEnv, ini::Filled("CNPJ"))) {
    x.Key("CNPJ", railway.CNPJ);
    x.Key("IE", railway.IE);
    x.Key("xNome", railway.xNome);
    BindStreet(x, railway.enderFerro);
  }
  if (!older) return;
  for (auto& wagon : x.List("detVag", ferrov.detVag, ini::Filled("nVag"))) {
    ini::BindStrictInteger(x, "nVag", wagon.nVag);
    x.Key("cap", wagon.cap);
    x.Key("tpVag", wagon.tpVag);
    x.Key("pesoR", wagon.pesoR);
    x.Key("pesoBC", wagon.pesoBC);
  }
}

void BindPipeline(ini::Binder& x, TDuto& duto) {
  // dIni is the guard on reading: without a start date the whole section is passed over, the
  // tariff and contract included.
  const auto section = x.Section("duto", true, ini::NotEmpty("dIni"));
  if (!section) return;
  x.Key("vTar", duto.vTar);
  x.Date("dIni", duto.dIni);
  x.Date("dFim", duto.dFim);
  x.Key("classDuto", duto.classDuto, StrToclassDuto);
  x.Key("tpContratacao", duto.tpContratacao, StrTotpContratacao);
  x.Key("codPontoEntrada", duto.codPontoEntrada);
  x.Key("codPontoSaida", duto.codPontoSaida);
  x.Key("nContrato", duto.nContrato);
}

/// The special handling codes are keys of [aereo]: cInfManu001, cInfManu002 ...
void BindHandling(ini::Binder& x, std::vector<TpInfManuCollectionItem>& handling) {
  const auto key = [](std::size_t number) { return fmt::format("cInfManu{:03}", number); };
  if (x.Writing()) {
    // Keys count from 1 and the vector from 0, so handling[0] becomes cInfManu001.
    for (std::size_t i = 0; i < handling.size(); ++i) x.Write(key(i + 1), TpInfManuToStr(handling[i].nInfManu));
    return;
  }
  // The loop has no upper bound and stops at the first key that is missing, blank or the end mark.
  // A gap therefore ends the list: with cInfManu001 and cInfManu003 given, only the first is read.
  // Codes are added to what the vector already holds.
  for (std::size_t number = 1;; ++number) {
    const std::string name = key(number);
    const std::string code = x.Text(std::string_view(name));
    if (OneOf(code, "", ini::kEndOfList)) return;
    handling.push_back({StrToTpInfManu(code)});
  }
}

void BindDangerousGoods(ini::Binder& x, std::vector<TPeriCollectionItem>& goods) {
  for (auto& good : x.List("peri", goods, ini::Filled("nONU"))) {
    x.Key("nONU", good.nONU);
    if (x.Reading()) {
      x.Key("xNomeAE", good.xNomeAE);
      x.Key("xClaRisco", good.xClaRisco);
      x.Key("grEmb", good.grEmb);
      x.Key("qVolTipo", good.qVolTipo);
      x.Key("pontoFulgor", good.pontoFulgor);
      // The total may stand in [peri] itself or in [infTotAP]. Where the latter exists it is the
      // only source, and the key in [peri] is not looked at.
      if (!x.Exists("infTotAP")) x.Key("qTotProd", good.qTotProd);
    }
    x.Key("qTotEmb", good.qTotEmb);
    if (const auto totals = x.Section("infTotAP", true, ini::SectionExists)) {
      x.Key("qTotProd", good.qTotProd);
      x.Key("uniAP", good.uniAP, StrToUniMed);
    }
  }
}

}  // namespace

void BindRoad(ini::Binder& x, TRodo& rodo) {
  // RNTRC is the guard in both directions: [Rodo] is written only if the member is filled, and
  // read only if the key is.
  const auto section = x.Section("Rodo", !rodo.RNTRC.empty(), ini::NotEmpty("RNTRC"));
  if (section) {
    x.Key("RNTRC", rodo.RNTRC);
    x.Date("dPrev", rodo.dPrev);
    // A missing lota counts as "0" and passes the test, while one that is present but blank fails
    // it and keeps the member as it was.
    if (x.ReadWhen(!x.Text("lota", "0").empty())) x.Key("lota", rodo.lota, StrToTpLotacao, "0");
    x.Key("CIOT", rodo.CIOT);
  } else if (x.Reading()) {
    // Without [Rodo] only reading stops here. Writing goes on to the collection orders: with an
    // empty RNTRC and two orders, two occ sections are written and then the next test ends the
    // method before vouchers, vehicles, seals and drivers.
    return;
  }
  BindCollectionOrders(x, rodo.occ);
  if (!section) return;
  for (auto& voucher : x.List("valePed", rodo.valePed, ini::Filled("CNPJForn"))) {
    x.Key("CNPJForn", voucher.CNPJForn);
    x.Key("nCompra", voucher.nCompra);
    x.Key("CNPJPg", voucher.CNPJPg);
  }
  BindVehicles(x, rodo.veic);
  for (auto& seal : x.List("lacre", rodo.lacRodo, ini::Filled("nLacre"))) x.Key("nLacre", seal.nLacre);
  for (auto& driver : x.List("moto", rodo.moto, ini::Filled("xNome"))) {
    x.Key("xNome", driver.xNome);
    x.Key("CPF", driver.CPF);
  }
}

void BindAir(ini::Binder& x, TAereo& aereo, LayoutVersion versao) {
  const auto section = x.Section("aereo", true, ini::NotEmpty("CL"));
  if (!section) return;
  x.Key("nMinu", aereo.nMinu);
  x.Key("nOCA", aereo.nOCA);
  x.Date("dPrevAereo", aereo.dPrevAereo);
  // The version holds back writing only; a text that gives these keys is read under any layout.
  if (x.When(versao < kLayout300)) {
    x.Key("xLAgEmi", aereo.xLAgEmi);
    x.Key("IdT", aereo.IdT);
  }
  x.Key("CL", aereo.tarifa.CL);
  x.Key("cTar", aereo.tarifa.cTar);
  x.Key("vTar", aereo.tarifa.vTar);
  x.Key("xDime", aereo.natCarga.xDime);
  x.Key("cIMP", aereo.natCarga.cIMP);
  // The handling codes are keys of [aereo], so this has to run while that section is open.
  BindHandling(x, aereo.natCarga.cinfManu);
  if (x.When(versao >= kLayout300)) BindDangerousGoods(x, aereo.peri);
}

void BindWater(ini::Binder& x, TAquav& aquav) {
  // A text without xNavio has no water mode, whatever other keys [aquav] gives.
  const auto section = x.Section("aquav", true, ini::NotEmpty("xNavio"));
  if (!section) return;
  x.Key("vPrest", aquav.vPrest);
  x.Key("vAFRMM", aquav.vAFRMM);
  x.Key("nBooking", aquav.nBooking, "0");
  x.Key("nCtrl", aquav.nCtrl);
  x.Key("xNavio", aquav.xNavio);
  x.Key("nViag", aquav.nViag);
  x.Key("direc", aquav.direc, StrToTpDirecao);
  x.Key("prtEmb", aquav.prtEmb);
  x.Key("prtTrans", aquav.prtTrans);
  x.Key("prtDest", aquav.prtDest);
  x.Key("tpNav", aquav.tpNav, StrToTpNavegacao);
  x.Key("irin", aquav.irin);
  for (auto& barge : x.List("balsa", aquav.balsa, ini::Filled("xBalsa"))) x.Key("xBalsa", barge.xBalsa);
}

void BindModals(ini::Binder& x, TInfCTeNorm& norm, const TCTe& cte) {
  const TModal modal = cte.ide.modal;
  // The version must be set before reading starts, because BindRail chooses by it which keys to
  // read.
  const LayoutVersion versao = cte.infCTe.versao;
  if (x.When(modal == mdRodoviario)) BindRoad(x, norm.rodo);
  if (x.When(modal == mdAereo)) BindAir(x, norm.aereo, versao);
  if (x.When(modal == mdAquaviario)) BindWater(x, norm.aquav);
  if (x.When(modal == mdFerroviario)) BindRail(x, norm.ferrov, versao);
  if (x.When(modal == mdDutoviario)) BindPipeline(x, norm.duto);
}

}  // namespace zarvo::cte
