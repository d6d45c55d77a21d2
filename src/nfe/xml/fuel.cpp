// `comb`: the details of a fuel.
#include <string>

#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

/// The ANP's code of liquefied petroleum gas.
constexpr int kLpg = 210203001;

/// The schema takes four decimals, except for exactly 100.
void BindGasShare(NoteBinder& x, std::string_view id, std::string_view tag, Currency& share,
                  std::string_view description) {
  // A share of 33.3333 takes `tcDe4`, while 100 takes `tcDe2` and comes out as 100.00.
  x.Field(id, tag, share, share == 100 ? tcDe2 : tcDe4, {1, 7}, kRequired, description);
}

// Splits by layout. Below 4.00 there is only the natural gas percentage; from 4.00 the ANP
// description takes its place, and liquefied petroleum gas alone goes on to its three shares and
// starting value.
void BindComposition(NoteBinder& x, TComb& comb) {
  if (x.When(x.Below(kLayout400)))
    x.Field("L102a", "pMixGN", comb.pMixGN, tcDe4, {0, 6}, kOptional, "Percentual de Gás Natural");
  if (!x.WrittenFrom(kLayout400)) return;
  x.Field("LA03", "descANP", comb.descANP, tcStr, {2, 95}, kRequired, "Descrição do produto conforme ANP");
  // Other fuels stop here, so shares left in `comb` for another product are not written.
  if (!x.When(comb.cProdANP == kLpg)) return;
  BindGasShare(x, "LA03a", "pGLP", comb.pGLP, "Percentual do GLP derivado do petróleo no produto GLP");
  BindGasShare(x, "LA03b", "pGNn", comb.pGNn, "Percentual de Gás Natural Nacional – GLGNn para o produto GLP");
  BindGasShare(x, "LA03c", "pGNi", comb.pGNi, "Percentual de Gás Natural Importado – GLGNi para o produto GLP");
  x.Amount("LA03d", "vPart", comb.vPart, kOptional, "Valor de partida");
}

void BindStateOfConsumption(NoteBinder& x, std::string& UF) {
  constexpr std::string_view kDescription = "Sigla da UF de consumo";
  x.Field("L120", "UFCons", UF, tcStr, {2, 2}, kRequired, kDescription);
  // An invalid state raises an alert in addition to the field, which is bound regardless.
  if (!ValidarUF(UF)) x.Alert("L120", "UFcons", kDescription, kConteudoInvalido);
}

void BindCIDE(NoteBinder& x, TCIDE& cide) {
  // One positive amount is enough for the group, and then all three fields are bound, zeros
  // included.
  const auto group = x.Group("CIDE", AnyPositive(cide.qBCProd, cide.vAliqProd, cide.vCIDE));
  if (!group) return;
  x.Field("L106", "qBCProd", cide.qBCProd, tcDe4, {1, 16}, kRequired, "BC da CIDE");
  x.Field("L107", "vAliqProd", cide.vAliqProd, tcDe4, {1, 15}, kRequired, "Valor da alíquota (em reais)");
  x.Amount("L108", "vCIDE", cide.vCIDE, kRequired, "Valor da CIDE");
}

void BindPumpMeter(NoteBinder& x, Tencerrante& meter) {
  // The nozzle number marks the whole group as present. With `nBico` at 0 the meter readings are
  // dropped even if they are filled.
  const auto group = x.Group("encerrante", meter.nBico > 0);
  if (!group) return;
  x.Field("LA12", "nBico", meter.nBico, tcInt, {1, 3}, kRequired, "Número de identificação do bico");
  x.Field("LA13", "nBomba", meter.nBomba, tcInt, {1, 3}, kOptional, "Número de identificação da bomba");
  x.Field("LA14", "nTanque", meter.nTanque, tcInt, {1, 3}, kRequired, "Número de identificação do tanque");
  x.Field("LA15", "vEncIni", meter.vEncIni, tcDe3, {1, 15}, kRequired,
          "Valor do Encerrante no início do abastecimento");
  x.Field("LA16", "vEncFin", meter.vEncFin, tcDe3, {1, 15}, kRequired, "Valor do Encerrante no final do abastecimento");
}

// The biodiesel percentage and the list of origins are independent: either may occur without the
// other.
void BindOrigin(NoteBinder& x, TComb& comb) {
  x.Field("LA17", "pBio", comb.pBio, tcDe4, {1, 7}, kOptional, "Percentual do índice de mistura do Biodiesel");
  for (auto& origin : x.List("origComb", comb.origComb, {.id = "LA18", .most = 30, .append = true})) {
    x.Field("LA19", "indImport", origin.indImport, StrToindImport, {1, 1}, kRequired);
    x.Field("LA20", "cUFOrig", origin.cUFOrig, tcInt, {2, 2}, kRequired);
    x.Field("LA21", "pOrig", origin.pOrig, tcDe4, {1, 7}, kRequired);
  }
}

// Below layout 2.00 a fuel carried its ICMS here.

bool HasOwnICMS(const TComb& comb) {
  // True if any of the eight amounts is above zero. The state in `ICMSCons` is not examined, so a
  // state alone does not select the old form.
  return AnyPositive(comb.ICMS.vBCICMS, comb.ICMS.vICMS, comb.ICMS.vBCICMSST, comb.ICMS.vICMSST,
                     comb.ICMSInter.vBCICMSSTDest, comb.ICMSInter.vICMSSTDest, comb.ICMSCons.vBCICMSSTCons,
                     comb.ICMSCons.vICMSSTCons);
}

void BindOwnICMS(NoteBinder& x, TICMSComb& own, TICMSInter& destination, TICMSCons& consumption) {
  // This group has no condition of its own, as `HasOwnICMS` has already found an amount somewhere.
  // It appears even when only the destination or consumption amounts are filled.
  if (const auto group = x.Group("ICMSComb")) {
    x.Amount("L110", "vBCICMS", own.vBCICMS, kRequired, "BC do ICMS");
    x.Amount("L111", "vICMS", own.vICMS, kRequired, "Valor do ICMS");
    x.Amount("L112", "vBCICMSST", own.vBCICMSST, kRequired, "BC do ICMS ST retido");
    x.Amount("L113", "vICMSST", own.vICMSST, kRequired, "Valor do ICMS Substituição Tributaria");
  }
  if (const auto group = x.Group("ICMSInter", AnyPositive(destination.vBCICMSSTDest, destination.vICMSSTDest))) {
    x.Amount("L115", "vBCICMSSTDest", destination.vBCICMSSTDest, kRequired, "BC do ICMS ST da UF de destino");
    x.Amount("L116", "vICMSSTDest", destination.vICMSSTDest, kRequired,
             "Valor do ICMS Substituição Tributaria da UF de Destino");
  }
  // Reads the spelling with a small c, outside `ICMSCons`. XML names are case-sensitive, so this
  // is not the `UFCons` that `BindStateOfConsumption` binds inside the group.
  x.Read("UFcons", consumption.UFcons);
  // Here the state alone is enough, unlike in `HasOwnICMS`.
  const bool consumed = AnyPositive(consumption.vBCICMSSTCons, consumption.vICMSSTCons) || !IsBlank(consumption.UFcons);
  if (const auto group = x.Group("ICMSCons", consumed)) {
    x.Amount("L118", "vBCICMSSTCons", consumption.vBCICMSSTCons, kRequired, "Valor do ICMS ST da UF de consumo");
    x.Amount("L119", "vICMSSTCons", consumption.vICMSSTCons, kRequired,
             "Valor do ICMS Substituição Tributaria da UF de Consumo");
    BindStateOfConsumption(x, consumption.UFcons);
  }
}

}  // namespace

// The ANP product code marks the fuel as present; without it nothing else is written. After the
// common fields the group takes one of two forms, and `old_form` is worked out once so that the
// tests below agree.
void BindComb(NoteBinder& x, TComb& comb) {
  const auto group = x.Group("comb", comb.cProdANP > 0);
  if (!group) return;
  x.Field("L102", "cProdANP", comb.cProdANP, tcInt, {9, 9}, kRequired, "Código do produto ANP");
  BindComposition(x, comb);
  // The field is marked required, so a blank CODIF has to be left out here.
  if (x.When(!IsBlank(comb.CODIF))) {
    x.Field("L103", "CODIF", comb.CODIF, tcEsp, {0, 21}, kRequired, "Código de autorização / registro do CODIF");
  }
  x.Field("L104", "qTemp", comb.qTemp, tcDe4, {1, 16}, kOptional,
          "Quantidade de combustível faturada à temperatura ambiente.");

  // Both parts must hold. A fuel below 2.00 with every ICMS amount at zero takes the newer form,
  // with `UFCons` directly in `comb`.
  const bool old_form = x.Below(kLayout200) && HasOwnICMS(comb);
  // The place of the state depends on the form: before CIDE in the newer one, and after CIDE,
  // within `ICMSCons`, in the old one. This is why the same flag is tested on both sides of
  // `BindCIDE`.
  if (x.When(!old_form)) BindStateOfConsumption(x, comb.UFcons);
  BindCIDE(x, comb.CIDE);
  if (x.When(old_form)) BindOwnICMS(x, comb.ICMS, comb.ICMSInter, comb.ICMSCons);
  if (x.When(!old_form)) {
    BindPumpMeter(x, comb.encerrante);
    BindOrigin(x, comb);
  }
}

}  // namespace zarvo::nfe
