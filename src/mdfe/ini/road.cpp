// The road modal: the carrier's registration with the authority, the freight's payments, the vehicles and their seals.
#include "mdfe/ini/sections.h"

namespace zarvo::mdfe {
namespace {

/// A contractor or a payee is named by either key; an empty one still counts.
const ini::Presence kParty = ini::Given({"CNPJCPF", "idEstrangeiro"});

void BindTollVouchers(ini::Binder& x, TvalePed& valePed) {
  if (const auto section = x.Section("valePed")) x.Key("categCombVeic", valePed.categCombVeic, StrTocategCombVeic);
  // Older texts number the devices as [valePed001].
  for (auto& device : x.List({"disp", "valePed"}, valePed.disp, ini::Given("CNPJForn"))) {
    x.Key("CNPJForn", device.CNPJForn);
    x.Key("CNPJPg", device.CNPJPg);
    x.Key("nCompra", device.nCompra);
    x.Key("vValePed", device.vValePed);
    x.Key("tpValePed", device.tpValePed, StrTotpValePed);
  }
}

void BindContractors(ini::Binder& x, std::vector<TinfContratanteCollectionItem>& contractors) {
  for (auto& contractor : x.List("infContratante", contractors, kParty)) {
    x.Key("CNPJCPF", contractor.CNPJCPF);
    x.Key("idEstrangeiro", contractor.idEstrangeiro);
    x.Key("xNome", contractor.xNome);
    TinfContrato& contract = contractor.infContrato;
    if (x.When(!contract.NroContrato.empty() && contract.vContratoGlobal != 0)) {
      x.Key("NroContrato", contract.NroContrato);
      x.Key("vContratoGlobal", contract.vContratoGlobal);
    }
  }
}

/// Only the first of the three ways to pay that the text gives is read.
void BindBank(ini::Binder& x, TinfBanc& bank) {
  const auto section = x.Section("infBanc", true, ini::SectionExists);
  if (!section) return;
  x.Key("PIX", bank.PIX);
  if (x.ReadWhen(bank.PIX.empty())) x.Key("CNPJIPEF", bank.CNPJIPEF);
  if (x.ReadWhen(bank.PIX.empty() && bank.CNPJIPEF.empty())) {
    x.Key("codBanco", bank.codBanco);
    x.Key("codAgencia", bank.codAgencia);
  }
}

/// Read only when the text names the owner.
void BindOwner(ini::Binder& x, Tprop& owner, std::string_view state_registration) {
  if (!x.ReadWhen(!x.Text("CNPJCPF").empty())) return;
  x.Key("CNPJCPF", owner.CNPJCPF);
  x.Key("RNTRC", owner.RNTRC);
  x.Key("xNome", owner.xNome);
  x.Key("IE", owner.IE, state_registration);
  x.Key("UFProp", owner.UF);
  x.Key("tpProp", owner.tpProp, StrToTpProp, "0");
}

void BindVehicleHead(ini::Binder& x, Vehicle& vehicle) {
  x.Key("cInt", vehicle.cInt);
  x.Key("placa", vehicle.placa);
  x.Key("RENAVAM", vehicle.RENAVAM);
  x.Key("tara", vehicle.tara);
  x.Key("capKG", vehicle.capKG);
  x.Key("capM3", vehicle.capM3);
}

/// Its drivers are read even when the text has no plate, but written only with the vehicle.
void BindTractor(ini::Binder& x, TveicTracao& tractor) {
  const bool written = !tractor.placa.empty();
  if (const auto section = x.Section("veicTracao", written)) {
    if (x.ReadWhen(!x.Text("placa").empty())) {
      BindVehicleHead(x, tractor);
      x.Key("tpRod", tractor.tpRod, StrToTpRodado, "01");
      x.Key("tpCar", tractor.tpCar, StrToTpCarroceria, "00");
      x.Key("UF", tractor.UF);
    }
    BindOwner(x, tractor.prop, "ISENTO");
  }
  if (!x.When(written)) return;
  for (auto& driver : x.List("moto", tractor.condutor, ini::Given("xNome"))) {
    x.Key("CPF", driver.CPF);
    x.Key("xNome", driver.xNome);
  }
}

void BindTrailers(ini::Binder& x, std::vector<TveicReboqueCollectionItem>& trailers) {
  for (auto& trailer : x.List("reboque", trailers, ini::Given("placa"), {.width = 2})) {
    BindVehicleHead(x, trailer);
    x.Key("tpCar", trailer.tpCar, StrToTpCarroceria, "00");
    x.Key("UF", trailer.UF);
    BindOwner(x, trailer.prop, "");
  }
}

}  // namespace

void BindPayments(ini::Binder& x, std::vector<TinfPagCollectionItem>& payments) {
  for (auto& payment : x.List("infPag", payments, kParty)) {
    x.Key("xNome", payment.xNome);
    x.Key("idEstrangeiro", payment.idEstrangeiro);
    if (x.ReadWhen(payment.idEstrangeiro.empty())) x.Key("CNPJCPF", payment.CNPJCPF);
    x.Key("vContrato", payment.vContrato);
    x.Key("indAltoDesemp", payment.indAltoDesemp, StrToindAltoDesemp);
    x.Key("indPag", payment.indPag, StrToTIndPag, "0");
    x.Key("vAdiant", payment.vAdiant);
    BindIndicator(x, "indAntecipaAdiant", payment.indAntecipaAdiant);
    x.Key("tpAntecip", payment.tpAntecip, StrTotpAntecip);
    for (auto& component : x.List("Comp", payment.Comp, ini::Given("vComp"))) {
      x.Key("tpComp", component.tpComp, StrToTComp, "01");
      x.Key("vComp", component.vComp);
      x.Key("xComp", component.xComp);
    }
    // Instalments belong to a payment in instalments only.
    if (payment.indPag == ipPrazo) {
      for (auto& instalment : x.List("infPrazo", payment.infPrazo, ini::Given("vParcela"))) {
        x.Key("nParcela", instalment.nParcela, 1);
        x.Date("dVenc", instalment.dVenc);
        x.Key("vParcela", instalment.vParcela);
      }
    }
    BindBank(x, payment.infBanc);
  }
}

void BindIndicator(ini::Binder& x, std::string_view key, TIndicador& indicator) {
  x.Key(key, indicator, StrToTIndicador, "0");
  if (x.Reading() && x.Text(key).empty()) indicator = tiNao;
}

// The road group's own registration, CIOT and vouchers are those of layout 1.00, which the text does not carry.
void BindRoad(ini::Binder& x, Trodo& rodo) {
  if (const auto section = x.Section("Rodo")) x.Key("codAgPorto", rodo.codAgPorto);
  TinfANTT& antt = rodo.infANTT;
  if (const auto section = x.Section("infANTT")) x.Key("RNTRC", antt.RNTRC);
  for (auto& ciot : x.List("infCIOT", antt.infCIOT, ini::Given("CNPJCPF"))) {
    x.Key("CIOT", ciot.CIOT);
    x.Key("CNPJCPF", ciot.CNPJCPF);
  }
  BindTollVouchers(x, antt.valePed);
  BindContractors(x, antt.infContratante);
  BindPayments(x, antt.infPag);
  BindTractor(x, rodo.veicTracao);
  BindTrailers(x, rodo.veicReboque);
  for (auto& seal : x.List("lacRodo", rodo.lacRodo, ini::Given("nLacre"))) x.Key("nLacre", seal.nLacre);
}

}  // namespace zarvo::mdfe
