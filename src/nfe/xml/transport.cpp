// `transp`. Vehicle, wagon and ferry are each written when given; choosing one of them is the caller's business.
#include "dfe/validation/ZUZeDFeUtil.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// IsPresent looks at the record as a whole. Once the group is open every field in it is required,
// so a partly filled retention is still bound in full.
void BindWithheldICMS(NoteBinder& x, TretTransp& tax) {
  const auto group = x.Group("retTransp", IsPresent(tax));
  if (!group) return;
  x.Amount("X12", "vServ", tax.vServ, kRequired,
           "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço");
  x.Amount("X13", "vBCRet", tax.vBCRet, kRequired, "BC da Retenção do ICMS");
  // Four decimals need both conditions: a layout from kLayout310 on and a rate that
  // NeedsFourDecimals accepts. Before that layout the flag is false whatever the rate is.
  x.Percentage("X14", "pICMSRet", tax.pICMSRet, x.From(kLayout310) && NeedsFourDecimals(tax.pICMSRet), kRequired,
               "Alíquota da Retenção");
  x.Amount("X15", "vICMSRet", tax.vICMSRet, kRequired, "Valor do ICMS Retido");
  x.Field("X16", "CFOP", DigitsOf(tax.CFOP), tcEsp, {4, 4}, kRequired, "CFOP");
  // Field is called before the argument of Check is evaluated, so ValidarMunicipio sees cMunFG as
  // Field leaves it.
  x.Field("X17", "cMunFG", tax.cMunFG, tcStr, {7, 7}, kRequired, "Código do Município FG")
      .Check(ValidarMunicipio(tax.cMunFG));
}

// The truck and the trailers have the same fields under different ids, and this carries the ids.
// The views own no text, so they must refer to strings that outlive the call, as the literals in
// BindTransp do.
struct VehicleIds {
  std::string_view placa, UF, RNTC;
};

// Opens no element itself: the caller must already be inside veicTransp or a reboque item.
void BindVehicle(NoteBinder& x, TveicTransp& vehicle, const VehicleIds& id) {
  x.Field(id.placa, "placa", vehicle.placa, tcStr, {6, 7}, kRequired, "Placa do Veículo");
  // UF is optional, so an empty one passes the check without reaching ValidarUF.
  x.Field(id.UF, "UF", vehicle.UF, tcStr, {2, 2}, kOptional, "Sigla da UF")
      .Check(vehicle.UF.empty() || ValidarUF(vehicle.UF));
  x.Field(id.RNTC, "RNTC", vehicle.RNTC, tcStr, {1, 20}, kOptional,
          "Registro Nacional de Transportador de Carga (ANTT)");
}

void BindVolume(NoteBinder& x, TVolCollectionItem& volume) {
  x.Field("X27", "qVol", volume.qVol, tcInt, {1, 15}, kRequired, "Quantidade de volumes transportados");
  x.Field("X28", "esp", volume.esp, tcStr, {1, 60}, kOptional, "Espécie dos volumes transportados");
  x.Field("X29", "marca", volume.marca, tcStr, {1, 60}, kOptional, "Marca dos volumes transportados");
  x.Field("X30", "nVol", volume.nVol, tcStr, {1, 60}, kOptional, "Numeração dos volumes transportados");
  x.Field("X31", "pesoL", volume.pesoL, tcDe3, {1, 15}, kOptional, "Peso Líquido (em kg)");
  x.Field("X32", "pesoB", volume.pesoB, tcDe3, {1, 15}, kOptional, "Peso Bruto (em kg)");
  // Seals are taken by reference, since the binder works on the stored item and not on a copy.
  for (auto& seal : x.List("lacres", volume.Lacres)) {
    x.Field("X34", "nLacre", seal.nLacre, tcStr, {1, 60}, kRequired, "Número dos Lacres");
  }
}

}  // namespace

void BindTransp(NoteBinder& x, TTransp& transp) {
  const auto group = x.Group("transp");
  if (!group) return;
  x.Field("X02", "modFrete", transp.modFrete, StrTomodFrete, {1, 1}, kRequired, "Modalidade do Frete");
  BindTransporta(x, transp.Transporta);
  BindWithheldICMS(x, transp.retTransp);
  TveicTransp& truck = transp.veicTransp;
  if (const auto vehicle = x.Group("veicTransp", IsPresent(truck))) {
    BindVehicle(x, truck, {"X19", "X20", "X21"});
  }
  // The limit is five trailers per note. The volumes further down are listed without such a rule.
  constexpr xml::ListRule kTrailers{.id = "X22", .most = 5, .description = "Reboque", .alert_first = true};
  for (auto& trailer : x.List("reboque", transp.Reboque, kTrailers)) BindVehicle(x, trailer, {"X23", "X24", "X25"});
  x.Field("X25a", "vagao", transp.vagao, tcStr, {1, 20}, kOptional, "Identificação do vagão");
  x.Field("X25b", "balsa", transp.balsa, tcStr, {1, 20}, kOptional, "Identificação da balsa");
  for (auto& volume : x.List("vol", transp.Vol)) BindVolume(x, volume);
}

}  // namespace zarvo::nfe
