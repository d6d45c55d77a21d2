// The road modals: `rodo` for cargo and `rodoOS` for the other services.
#include "base/text.h"
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kStateCode = "Código IBGE da UF";
constexpr std::string_view kOwnerKind = "Tipo de Proprietário";
constexpr std::string_view kPlate = "Placa do Veículo";
constexpr std::string_view kTollValue = "Valor do Vale-Pedagio";

void BindRNTRC(CTeBinder& x, std::string_view id, std::string& RNTRC) {
  const bool exempt = RNTRC == "ISENTO";
  const int length = exempt ? 6 : 8;
  x.Field(id, "RNTRC", exempt ? Slot(RNTRC) : DigitsOf(RNTRC), tcStr, {length, length}, kRequired,
          kCarrierRegistration);
}

// The tags are the same in both modals but their ids differ: xNome is #37 under rodo and #12 under
// rodoOS.
struct OwnerIds {
  std::string_view xNome, UF, tpProp;
};

/// What closes the owner of a vehicle in both modals.
void BindOwnerDetails(CTeBinder& x, TVehicleOwner& owner, const OwnerIds& ids) {
  x.Field(ids.xNome, "xNome", owner.xNome, tcStr, {2, 60}, kRequired, kPartyName);
  if (x.IE(owner.IE, owner.UF)) x.State(ids.UF, "UF", owner.UF, kRequired, kStateCode);
  x.Field(ids.tpProp, "tpProp", owner.tpProp, StrToTpProp, {1, 1}, kRequired, kOwnerKind);
}

void Bind(CTeBinder& x, TOccCollectionItem& order) {
  x.Field("#07", "serie", order.serie, tcStr, {1, 3}, kOptional, kDocumentSeries);
  x.Field("#08", "nOcc", order.nOcc, tcInt, {1, 6}, kRequired, "Número da Ordem de Coleta");
  x.Date("#09", "dEmi", order.dEmi, kRequired, kIssueDate);
  if (const auto group = x.Group("emiOcc")) {
    TEmiOCC& issuer = order.emiOcc;
    x.CNPJ("#11", issuer.CNPJ);
    x.Field("#12", "cInt", issuer.cInt, tcStr, {1, 10}, kOptional, "Código interno do emitente");
    // The element takes the digits of the registration, while the check on the next line gets the
    // member itself together with the state. That state comes from the record, so it must be
    // filled although its element follows later.
    x.Field("#13", "IE", DigitsOf(issuer.IE), tcStr, {2, 14}, kRequired, kStateRegistration);
    x.CheckIE("#13", issuer.IE, issuer.UF);
    x.State("#14", "UF", issuer.UF, kRequired, kStateCode);
    x.Phone("#15", issuer.fone);
  }
}

void Bind(CTeBinder& x, TValePedCollectionItem& voucher) {
  x.Field("#17", "CNPJForn", voucher.CNPJForn, tcStr, {14, 14}, kRequired, "CNPJ(MF)");
  x.Field("#18", "nCompra", voucher.nCompra, tcStr, {1, 20}, kRequired, "Número do Comprovante de Compra");
  x.Field("#19", "CNPJPg", voucher.CNPJPg, tcStr, {14, 14}, kOptional, "CNPJ(MF)");
  x.Money("#20", "vValePed", voucher.vValePed, kRequired, kTollValue);
}

void Bind(CTeBinder& x, TVeicCollectionItem& vehicle) {
  x.Field("#22", "cInt", vehicle.cInt, tcStr, {1, 10}, kOptional, "Código interno do Veículo");
  x.Field("#23", "RENAVAM", vehicle.RENAVAM, tcStr, {9, 11}, kRequired, "RENAVAM");
  x.Field("#24", "placa", vehicle.placa, tcStr, {1, 7}, kRequired, kPlate);
  x.Field("#25", "tara", vehicle.tara, tcInt, {1, 6}, kRequired, "Tara em KG");
  x.Field("#26", "capKG", vehicle.capKG, tcInt, {1, 6}, kRequired, "Capacidade em KG");
  x.Field("#27", "capM3", vehicle.capM3, tcInt, {1, 3}, kRequired, "Capacidade em M3");
  x.Field("#28", "tpProp", vehicle.tpProp, StrToTpPropriedade, {1, 1}, kRequired, kOwnerKind);
  x.Field("#29", "tpVeic", vehicle.tpVeic, StrToTpVeiculo, {1, 1}, kRequired, "Tipo de Veículo");
  x.Field("#30", "tpRod", vehicle.tpRod, StrToTpRodado, {2, 2}, kRequired, "Tipo de Rodado");
  x.Field("#31", "tpCar", vehicle.tpCar, StrToTpCarroceria, {2, 2}, kRequired, "Tipo de Carroceria");
  x.State("#32", "UF", vehicle.UF, kRequired, kStateCode);
  TProp& owner = vehicle.Prop;
  // A document, an RNTRC or a name is enough to show that the vehicle has a separate owner. An
  // owner with nothing but IE, UF or tpProp filled is not written.
  if (const auto group = x.Group("prop", !IsBlank(owner.CNPJCPF) || !IsBlank(owner.RNTRC) || !IsBlank(owner.xNome))) {
    x.CNPJCPF("#34", "#35", owner.CNPJCPF);
    BindRNTRC(x, "#36", owner.RNTRC);
    BindOwnerDetails(x, owner, {"#37", "#39", "#40"});
  }
}

/// The trip itself, which only layout 2.00 describes; vehicles and drivers only for a full load.
void BindTrip(CTeBinder& x, TRodo& rodo) {
  // Asked once and used twice, because the seals stand between the vehicles and the drivers.
  // Vouchers and seals do not depend on it: with lota other than ltSim, they are still written
  // while veic and moto stay out.
  const bool full_load = x.When(rodo.lota == ltSim);
  for (auto& voucher : x.List("valePed", rodo.valePed, {"#16", 990, kTollValue})) Bind(x, voucher);
  if (full_load) {
    for (auto& vehicle : x.List("veic", rodo.veic, {"#21", 4, "Veiculos"})) Bind(x, vehicle);
  }
  x.Seals("lacRodo", rodo.lacRodo, "#42", {"#41", 990, "Grupo de lacres"});
  if (full_load) {
    for (auto& driver : x.List("moto", rodo.moto, {"#43", 990, "Grupo de lacres"})) {
      x.Field("#44", "xNome", driver.xNome, tcStr, {2, 60}, kRequired, kPartyName);
      x.Field("#45", "CPF", driver.CPF, tcStr, {11, 11}, kRequired, "CPF");
    }
  }
}

/// The federal chartering authorisation or, without one, the state's.
void BindLicence(CTeBinder& x, std::string_view TAF_id, std::string& TAF, std::string_view state_id,
                 std::string& NroRegEstadual) {
  // When writing, one of the two goes out: a filled TAF wins even if NroRegEstadual is filled too.
  // With both empty the state's number is bound, and since it is required, the lack shows up
  // there. The test is made before either field is bound, so that filling TAF cannot change the
  // second choice.
  const bool federal = !TAF.empty();
  if (x.When(federal)) x.Field(TAF_id, "TAF", TAF, tcStr, {12, 12}, kRequired, "Termo de Autorização de Fretamento");
  if (x.When(!federal))
    x.Field(state_id, "NroRegEstadual", NroRegEstadual, tcStr, {25, 25}, kRequired, "Número do Registro Estadual");
}

void Bind(CTeBinder& x, TVeicOS& vehicle) {
  x.Field("#05", "placa", vehicle.placa, tcStr, {1, 7}, kRequired, kPlate);
  x.Field("#06", "RENAVAM", vehicle.RENAVAM, tcStr, {9, 11}, kOptional, "RENAVAM");
  TPropOS& owner = vehicle.prop;
  // Here a document or a name opens the group. A licence in TAF or NroRegEstadual is not enough,
  // unlike the RNTRC of a cargo vehicle's owner.
  if (const auto group = x.Group("prop", !IsBlank(owner.CNPJCPF) || !IsBlank(owner.xNome))) {
    x.CNPJCPF("#08", "#09", owner.CNPJCPF);
    BindLicence(x, "#10", owner.TAF, "#11", owner.NroRegEstadual);
    BindOwnerDetails(x, owner, {"#12", "#14", "#15"});
  }
  // The vehicle's state is optional here, whereas a cargo vehicle must state it.
  x.State("#16", "UF", vehicle.UF, kOptional, kStateCode);
}

}  // namespace

// The registration and the collection orders belong to every layout; the rest is for 2.00.
void Bind(CTeBinder& x, TRodo& rodo) {
  BindRNTRC(x, "#02", rodo.RNTRC);
  // The layout is asked about twice because the collection orders, which later layouts keep, stand
  // between the two parts that belong to 2.00. The order of the calls is the order of the
  // elements.
  if (x.Until(ve200)) {
    x.Date("#03", "dPrev", rodo.dPrev, kRequired, kDeliveryDate);
    x.Field("#04", "lota", rodo.lota, StrToTpLotacao, {1, 1}, kRequired, "Indicador de lotação");
    x.Field("#05", "CIOT", rodo.CIOT, tcStr, {12, 12}, kOptional, "Código Identificador da Operação de Transporte");
  }
  for (auto& order : x.List("occ", rodo.occ, {"#06", 10, "Ordens de Coleta associados"})) Bind(x, order);
  if (x.Until(ve200)) BindTrip(x, rodo);
}

void Bind(CTeBinder& x, TRodoOS& rodo) {
  BindLicence(x, "#02", rodo.TAF, "#03", rodo.NroRegEstadual);
  // The plate alone decides whether the vehicle is written: one with a RENAVAM and an owner but no
  // plate is left out whole.
  if (const auto group = x.Group("veic", !IsBlank(rodo.veic.placa))) Bind(x, rodo.veic);
  TinfFretamento& charter = rodo.infFretamento;
  // Writing needs both a passenger service and a kind of charter. With another tpServ, a
  // tpFretamento left over in the record has no effect.
  if (const auto group =
          x.Group("infFretamento", x.CTe.ide.tpServ == tsTranspPessoas && charter.tpFretamento != tfNenhum)) {
    x.Field("#18", "tpFretamento", charter.tpFretamento, StrToTpFretamento, {1, 1}, kRequired, "Tipo de Fretamento");
    // The moment of the trip goes with an occasional charter, and even then it may be missing; for
    // any other kind, a filled dhViagem is not written.
    if (x.When(charter.tpFretamento == tfEventual))
      x.Moment("#19", "dhViagem", charter.dhViagem, kOptional, "Data / Hora da Viagem");
  }
}

}  // namespace zarvo::cte
