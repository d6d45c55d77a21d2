// The road modal: the road agency's registrations, toll vouchers, contracts, vehicles and drivers.
#include "base/text.h"
#include "dfe/validation/ZUZeDFeUtil.h"
#include "mdfe/xml/manifest_binder.h"

namespace zarvo::mdfe {
namespace {

// Each of these descriptions serves several fields, so a change to one reaches them all.
constexpr std::string_view kRNTRC = "Registro Nacional de Transportadores Rodoviários de Carga";
constexpr std::string_view kCIOT = "Código Identificador da Operação de Transporte";
constexpr std::string_view kVoucherPayer = "CNPJ do responsável pelo pagamento do Vale-Pedágio";

/// Layout 3.00 names the payer's element after the kind of number.
void BindPayer(ManifestBinder& x, std::string& payer) {
  // One member holds either kind of number. On reading, `CPFPg` is tried only while the member is
  // still empty after `CNPJPg`.
  x.Read("CNPJPg", payer);
  if (payer.empty()) x.Read("CPFPg", payer);

  // The length tells the kind: 14 characters go to `CNPJPg`, anything else to `CPFPg`. A number of
  // 13 characters is therefore measured against the 11 of a CPF, and an empty one falls under the
  // optional `CPFPg`.
  const std::string number = CNPJCPFCharacters(payer);
  if (number.size() == 14) {
    x.Write("#26", "CNPJPg", number, tcStr, {14, 14}, kOptional, kVoucherPayer);
  } else {
    x.Write("#26", "CPFPg", number, tcStr, {11, 11}, kOptional, kVoucherPayer);
  }
}

// The layout is a parameter because the guards of `x` hold for both layouts on reading. What
// counts is where the voucher stands: `infANTT` passes `ve300`, the `valePed` directly under
// `rodo` passes `ve100`.
void BindVoucher(ManifestBinder& x, TdispCollectionItem& disp, TVersaoMDFe layout) {
  x.Field("#25", "CNPJForn", disp.CNPJForn, tcStr, {14, 14}, kRequired, "CNPJ da empresa fornecedora do Vale-Pedágio");
  if (layout == ve100) {
    x.Field("#26", "CNPJPg", disp.CNPJPg, tcStr, {14, 14}, kOptional, kVoucherPayer);
  } else {
    BindPayer(x, disp.CNPJPg);
  }
  x.Field("#27", "nCompra", disp.nCompra, tcStr, {1, 20}, kOptional, "Número do comprovante de compra");
  if (layout == ve100) return;
  x.Field("#28", "vValePed", disp.vValePed, tcDe2, {1, 15}, kRequired, "Valor do Vale-Pedagio");
  x.Field("#27", "tpValePed", disp.tpValePed, StrTotpValePed, {1, 2}, kOptional, "Tipo de Vale Pedágio");
}

// Looks in both places where toll data can stand, whichever layout is being bound. In `infANTT` a
// vehicle category other than `tcNenhum` is enough, even without vouchers.
bool HasTollData(const Trodo& rodo) {
  const TvalePed& newer = rodo.infANTT.valePed;
  return !rodo.valePed.disp.empty() || !newer.disp.empty() || newer.categCombVeic != tcNenhum;
}

/// The schema refuses a `valePed` without vouchers, so toll data that this layout has no place for only alerts.
void BindTolls(ManifestBinder& x, TvalePed& tolls, TVersaoMDFe layout) {
  if (const auto group = x.Group("valePed", !tolls.disp.empty())) {
    for (auto& disp : x.List("disp", tolls.disp, {.id = "#24", .most = kMostItems})) BindVoucher(x, disp, layout);
    if (layout == ve300) {
      x.Field("#02", "categCombVeic", tolls.categCombVeic, StrTocategCombVeic, {1, 2}, kOptional,
              "Categoria de Combinação Veicular");
    }
  } else if (HasTollData(x.MDFe.rodo)) {
    // Say a 3.00 manifest has an RNTRC in `infANTT` but its vouchers only in `rodo.valePed`.
    // `infANTT` is opened, its own `valePed` has no vouchers and stays closed, and this alert
    // reports the toll data that were left out.
    x.Alert("#24", "disp", "", kNenhumValorInformado);
  }
}

void BindContractor(ManifestBinder& x, TinfContratanteCollectionItem& party) {
  BindParty(x, party, kManifestPartyIds);
  TinfContrato& contract = party.infContrato;
  // Both parts are required inside the group, so it is written only when both are there: a
  // contract number with a value of 0 leaves out the whole group.
  if (const auto group = x.Group("infContrato", !contract.NroContrato.empty() && contract.vContratoGlobal != 0)) {
    x.Field("#23", "NroContrato", contract.NroContrato, tcStr, {1, 20}, kRequired,
            "Numero do Contrato do Transportador");
    x.Field("#24", "vContratoGlobal", contract.vContratoGlobal, tcDe2, {1, 15}, kRequired, "Valor Global do Contrato");
  }
}

// One of the five is enough to write `infANTT`. `valePed` counts through its vouchers alone, so a
// vehicle category by itself does not open the group.
bool HasContent(const TinfANTT& antt) {
  return !antt.RNTRC.empty() || !antt.infCIOT.empty() || !antt.valePed.disp.empty() || !antt.infContratante.empty() ||
         !antt.infPag.empty();
}

void BindAgency(ManifestBinder& x, TinfANTT& antt) {
  x.Field("#02", "RNTRC", xml::DigitsOf(antt.RNTRC), tcStr, {8, 8}, kOptional, kRNTRC);
  for (auto& operation : x.List("infCIOT", antt.infCIOT, {.id = "#04", .most = kMostItems})) {
    x.Field("#05", "CIOT", operation.CIOT, tcStr, {12, 12}, kOptional, kCIOT);
    x.CNPJCPF("#06", "#07", operation.CNPJCPF);
  }
  BindTolls(x, antt.valePed, ve300);
  for (auto& party : x.List("infContratante", antt.infContratante, {.id = "#15", .most = kMostItems})) {
    BindContractor(x, party);
  }
  BindPayments(x, antt.infPag, PaymentsIn::kManifest);
}

void BindOwner(ManifestBinder& x, Tprop& owner) {
  x.CNPJCPF("#11", "#12", owner.CNPJCPF);
  x.Field("#13", "RNTRC", xml::DigitsOf(owner.RNTRC), tcStr, {8, 8}, kRequired, kRNTRC);
  x.Field("#14", "xNome", owner.xNome, tcStr, {2, 60}, kRequired, "Razão social ou Nome");
  // An empty IE and the word `ISENTO` are bound as they stand, with a minimum length of 0; reduced
  // to digits, the word would be lost. Any other value goes by its digits and needs at least two.
  // On reading, the choice is made from what the member holds before the element is read.
  const bool as_held = OneOf(owner.IE, "", "ISENTO");
  // The check passes if `ValidarInscricoes` is off or the IE is empty. Otherwise the IE is judged
  // by the rules of the owner's state, so `UF` must be set beforehand even though it is written
  // after it.
  x.Field("#15", "IE", as_held ? xml::Slot(owner.IE) : xml::DigitsOf(owner.IE), tcStr, {as_held ? 0 : 2, 14}, kRequired,
          "Inscrição Estadual")
      .Check(!x.Opcoes.ValidarInscricoes || owner.IE.empty() || IsValidIE(owner.IE, owner.UF));
  x.Field("#16", "UF", owner.UF, tcStr, {2, 2}, kRequired, "Código IBGE da UF");
  // The owner's state is required, so an empty one is tested here too, unlike the vehicle's
  // optional `UF` in `BindVehicleTail`.
  if (!ValidarUF(owner.UF)) x.Alert("#16", "UF", "Sigla da UF", kConteudoInvalido);
  x.Field("#17", "tpProp", owner.tpProp, StrToTpProp, {1, 1}, kRequired, "Tipo de Proprietário");
}

/// What stands before a traction vehicle's drivers.
void BindVehicleHead(ManifestBinder& x, Vehicle& vehicle, Occurrence capKG) {
  x.Field("#05", "cInt", vehicle.cInt, tcStr, {1, 10}, kOptional, "Código interno do veículo");
  x.Field("#06", "placa", vehicle.placa, tcStr, {1, 7}, kRequired, "Placa do Veículo");
  x.Field("#06a", "RENAVAM", vehicle.RENAVAM, tcStr, {9, 11}, kOptional, "RENAVAM");
  x.Field("#07", "tara", vehicle.tara, tcInt, {1, 6}, kRequired, "Tara em KG");
  // The caller decides whether the capacity is required: it is for a trailer and is not for the
  // traction vehicle.
  x.Field("#08", "capKG", vehicle.capKG, tcInt, {1, 6}, capKG, "Capacidade em KG");
  x.Field("#09", "capM3", vehicle.capM3, tcInt, {1, 6}, kOptional, "Capacidade em m3");
  Tprop& owner = vehicle.prop;
  // Any one of document, RNTRC or name opens the group. An owner with only an IE, a state or a
  // type is not written.
  const bool has_owner = !owner.CNPJCPF.empty() || !owner.RNTRC.empty() || !owner.xNome.empty();
  if (const auto group = x.Group("prop", has_owner)) BindOwner(x, owner);
}

// Kept apart from the head because a traction vehicle has its drivers and `tpRod` in between. A
// trailer has neither, so there the two follow each other directly.
void BindVehicleTail(ManifestBinder& x, Vehicle& vehicle) {
  x.Field("#22", "tpCar", vehicle.tpCar, StrToTpCarroceria, {2, 2}, kRequired, "Tipo de Carroceria");
  x.Field("#23", "UF", vehicle.UF, tcStr, {2, 2}, kOptional, "Código IBGE da UF");
  if (!vehicle.UF.empty() && !ValidarUF(vehicle.UF)) x.Alert("#23", "UF", "Sigla da UF", kConteudoInvalido);
}

void BindTraction(ManifestBinder& x, TveicTracao& vehicle) {
  BindVehicleHead(x, vehicle, kOptional);
  for (auto& driver : x.List("condutor", vehicle.condutor, {.id = "#18", .most = 10})) {
    x.Field("#19", "xNome", driver.xNome, tcStr, {2, 60}, kRequired, "Razão social ou Nome");
    x.Field("#20", "CPF", driver.CPF, tcStr, {11, 11}, kRequired, "CPF");
  }
  x.Field("#21", "tpRod", vehicle.tpRod, StrToTpRodado, {2, 2}, kRequired, "Tipo de Rodado");
  BindVehicleTail(x, vehicle);
}

}  // namespace

// Layout 1.00 keeps RNTRC and CIOT at the front of `rodo` and the tolls behind the trailers.
// Layout 3.00 gathers them in `infANTT`, ahead of the vehicles, and adds the seals at the end. The
// vehicles between them are common to both.
void Bind(ManifestBinder& x, Trodo& rodo) {
  if (x.In100()) {
    x.Field("#02", "RNTRC", xml::DigitsOf(rodo.RNTRC), tcStr, {8, 8}, kOptional, kRNTRC);
    x.Field("#03", "CIOT", rodo.CIOT, tcStr, {12, 12}, kOptional, kCIOT);
  }
  if (const auto group = x.Group("infANTT", x.Layout300() && HasContent(rodo.infANTT))) BindAgency(x, rodo.infANTT);
  if (const auto group = x.Group("veicTracao")) BindTraction(x, rodo.veicTracao);
  // Early documents call the traction vehicle so.
  if (const auto group = x.Group("veicPrincipal", /*written=*/false)) BindTraction(x, rodo.veicTracao);
  for (auto& trailer : x.List("veicReboque", rodo.veicReboque, {.id = "#15", .most = 3})) {
    BindVehicleHead(x, trailer, kRequired);
    BindVehicleTail(x, trailer);
  }
  // Runs for every layout on reading, and even then with `ve100`, since a `valePed` in this place
  // has the older form of voucher.
  if (x.In100()) BindTolls(x, rodo.valePed, ve100);
  x.Field("#45", "codAgPorto", rodo.codAgPorto, tcStr, {1, 16}, kOptional, "Código de Agendamento no Porto");
  if (x.In300()) x.Seals("lacRodo", rodo.lacRodo, {"#57", "#58"});
}

}  // namespace zarvo::mdfe
