/*
 * Builds the section of the DACTE that belongs to the mode of transport: road, air or water. Each
 * public function first tests the modal and the kind of CT-e and returns an empty block if they do
 * not match, so a caller may ask for all three and print what comes. The data then comes from
 * `infModal` for a simplified CT-e and from `infCTeNorm` for the others. The road section also
 * depends on the layout version, which decides between its rows and whether vehicles are listed.
 */
#include "reports/dacte/modal_bands.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/formatting.h"
#include "reports/dacte/bands.h"

namespace zarvo::reports::dacte {
namespace {

// The comma asks for thousands separators, so 1234.5 prints as 1.234,50 under Brazilian settings.
// The 0 before the point makes a zero amount print as 0,00 and not as a blank.
constexpr const char* kAmountMask = ",0.00";

constexpr auto kDirectionText =
    Codes<TcteDirecao>("TcteDirecao", {{drNorte, "NORTE"}, {drLeste, "LESTE"}, {drSul, "SUL"}, {drOeste, "OESTE"}});

// Shared by the air and water sections. ModRodoviario has its own test, which accepts different
// kinds.
bool Describes(const TCTe& cte, TModal modal) {
  return cte.ide.modal == modal && (OneOf(cte.ide.tpCTe, tcNormal, tcSubstituto) || IsSimplified(cte));
}

Block CharterRow(const TCTe& cte) {
  const TRodoOS& road = cte.infCTeNorm.rodoOS;
  const TPropOS& owner = road.veic.prop;
  // One filled field is enough to take all three values from the owner. With only the owner's TAF
  // present, the state registration is the owner's empty one and not that of `road`, so the row
  // never mixes two holders.
  const bool by_owner = !owner.TAF.empty() || !owner.NroRegEstadual.empty();
  return Row({kForm.Cell("TERMO AUTORIZAÇÃO DE FRETAMENTO", by_owner ? owner.TAF : road.TAF),
              kForm.Cell("Nº DE REGISTRO ESTADUAL", by_owner ? owner.NroRegEstadual : road.NroRegEstadual),
              kForm.Cell("PLACA DO VEÍCULO", road.veic.placa), kForm.Cell("RENAVAM DO VEÍCULO", road.veic.RENAVAM),
              kForm.Cell("CNPJ/CPF", by_owner ? owner.CNPJCPF : cte.emit.CNPJ)});
}

Block RoadRow(const TCTe& cte, const TRodo& road) {
  const bool old_layout = cte.infCTe.versao < kLayout300;
  // A default DateTime stands for a date not given. Old layouts prefer `dPrev` and fall back on
  // the scheduled date; from kLayout300 on, only the scheduled date counts.
  const DateTime due = old_layout && road.dPrev > DateTime() ? road.dPrev : cte.Compl.Entrega.comData.dProg;
  const Block compliance = Label(
      "ESTE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE TRANSPORTE RODOVIÁRIO EM VIGOR", kForm.caption, kCenter);
  // CIOT and LOTAÇÃO appear only before kLayout300. The notice has a fixed width, so the remaining
  // cells divide the space that those two leave.
  return Row({kForm.Cell("RNTRC DA EMPRESA", road.RNTRC), kForm.Cell("CIOT", road.CIOT).If(old_layout),
              kForm.Cell("LOTAÇÃO", YesOrNo(road.lota == ltSim)).Share(0.5).If(old_layout),
              kForm.Cell("DATA PREVISTA DE ENTREGA", OptionalDateText(due)).Share(1.2),
              compliance.Middle().Padded(kForm.padding).Framed().Width(376)});
}

// Vehicles, toll vouchers, driver and seals. Reached only from the last line of ModRodoviario, and
// so only for layouts before kLayout300.
Block FullLoad(const TRodo& road) {
  const Block vehicles = kListForm.Table(
      {{"TIPO"}, {"PLACA"}, {"UF", 0.5}, {"RNTRC"}}, RowsOf(road.veic, [](const TVeicCollectionItem& veic) -> TableRow {
        // Every type other than tvTracao is printed as a trailer.
        return {veic.tpVeic == tvTracao ? "Tração" : "Reboque", veic.placa, veic.UF, veic.Prop.RNTRC};
      }));
  const Block vouchers =
      kListForm.Table({{"CNPJ FORNECEDOR"}, {"NÚMERO COMPROVANTE"}, {"CNPJ RESPONSÁVEL"}},
                      RowsOf(road.valePed, [](const TValePedCollectionItem& toll) -> TableRow {
                        return {FormatarCNPJ(toll.CNPJForn), toll.nCompra, FormatarCNPJ(toll.CNPJPg)};
                      }));
  std::string seals;
  for (const TLacreCollectionItem& seal : road.lacRodo) seals += seal.nLacre + '/';
  // Guards both uses of front() below. Only the first driver is printed, and without one the two
  // cells stay blank.
  const bool driven = !road.moto.empty();
  // The shares 5, 2 and 7 give the driver's two cells half of the row and the seals the other
  // half, in line with the two sections above.
  return Column({Row({Section("IDENTIFICAÇÃO DO CONJ. TRANSPORTADOR", {vehicles}),
                      Section("INFORMAÇÕES REFERENTES AO VALE-PEDÁGIO", {vouchers})}),
                 Row({kForm.Cell("NOME DO MOTORISTA", driven ? road.moto.front().xNome : "").Share(5),
                      kForm.Cell("CPF DO MOTORISTA", driven ? FormatarCPF(road.moto.front().CPF) : "").Share(2),
                      kForm.Cell("IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO", seals).Share(7)})});
}

}  // namespace

Block ModRodoviario(const TCTe& cte) {
  // Narrower than Describes: a tcSubstituto CT-e gets no road section.
  if (cte.ide.modal != mdRodoviario || !OneOf(cte.ide.tpCTe, tcNormal, tcCTeSimp)) return {};
  const TRodo& road = IsSimplified(cte) ? cte.infModal.rodo : cte.infCTeNorm.rodo;
  const std::string heading = "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO";
  // From kLayout300 on, the section is a single row and the heading says nothing of the load.
  if (cte.infCTe.versao >= kLayout300) {
    return Section(heading, {IsOtherServices(cte) ? CharterRow(cte) : RoadRow(cte, road)});
  }
  // Only ltNao counts as a split load. Any other value takes the full-load path, with its vehicles
  // and driver.
  if (road.lota == ltNao) return Section(heading + " - CARGA FRACIONADA", {RoadRow(cte, road)});
  return Section(heading + " - LOTAÇÃO", {RoadRow(cte, road), FullLoad(road)});
}

Block ModAereo(const TCTe& cte) {
  if (!Describes(cte, mdAereo)) return {};
  const TAereo& air = IsSimplified(cte) ? cte.infModal.aereo : cte.infCTeNorm.aereo;
  // A heading that sits in the row as its first cell. It has no caption, so it is padded and
  // framed by hand to match the cells beside it.
  const Block tariff_title = Label("DADOS DA TARIFA", kForm.heading, kCenter).Middle().Padded(kForm.padding).Framed();
  // TRECHO gets no value and prints as a caption alone. The number of the minuta is filled with
  // zeros to ten digits: 1234 becomes 0000001234.
  return Section("INFORMAÇÕES ESPECÍFICAS DO MODAL AÉREO",
                 {Row({kForm.Cell("CARACTERISTICAS ADICIONAIS DO SERVIÇO", cte.Compl.xCaracSer).Share(3),
                       kForm.Cell("CARACTERISTICAS ADICIONAIS DO TRANSPORTE", cte.Compl.xCaracAd).Share(3),
                       kForm.Cell("NÚMERO OPERACIONAL", air.nOCA).Share(2)}),
                  Row({tariff_title, kForm.Cell("TRECHO", ""), kForm.Cell("CL", air.tarifa.CL).Share(0.4),
                       kForm.Cell("CÓDIGO", air.tarifa.cTar).Share(0.6),
                       kForm.Cell("VALOR", RegionalText(kAmountMask, air.tarifa.vTar), kRight).Share(1.4),
                       kForm.Cell("CONTA CORRENTE", air.IdT).Share(1.6),
                       kForm.Cell("NÚMERO DA MINUTA", fmt::format("{:010}", air.nMinu)).Share(2)}),
                  Row({kForm.Cell("RETIRA", YesOrNo(cte.ide.retira == rtSim)),
                       kForm.Cell("DADOS RELATIVOS A RETIRADA DA CARGA", cte.ide.xDetRetira).Share(5),
                       kForm.Cell("LOJA OU AGENTE EMISSOR", air.xLAgEmi).Share(2)})});
}

Block ModAquaviario(const TCTe& cte) {
  if (!Describes(cte, mdAquaviario)) return {};
  const TAquav& water = IsSimplified(cte) ? cte.infModal.aquav : cte.infCTeNorm.aquav;
  // Gathered first so that Join puts the slash only between names: two barges A and B print as
  // A/B.
  std::vector<std::string> barges;
  for (const TBalsaCollectionItem& barge : water.balsa) barges.push_back(barge.xBalsa);
  // Any value other than tnInterior reads as CABOTAGEM.
  const char* navigation = water.tpNav == tnInterior ? "INTERIOR" : "CABOTAGEM";
  // The type of navigation stays blank only if `has_tpNav` is false and the value is tnInterior,
  // so an INTERIOR that was never marked as given is not printed. The cell for containers has its
  // caption alone.
  return Section(
      "DADOS ESPECÍFICOS DO MODAL AQUAVIÁRIO",
      {Row({kForm.Cell("PORTO DE EMBARQUE", water.prtEmb), kForm.Cell("PORTO DE DESTINO", water.prtDest)}),
       Row({kForm.Cell("IDENTIFICAÇÃO DO NAVIO / REBOCADOR", water.xNavio).Share(4),
            kForm.Cell("VR DA B. DE CALC. AFRMM", RegionalText(kAmountMask, water.vPrest), kRight).Share(1.2),
            kForm.Cell("VLR DO AFRMM", RegionalText(kAmountMask, water.vAFRMM), kRight).Share(1.2),
            kForm.Cell("TIPO DE NAVEGAÇÃO", water.has_tpNav || water.tpNav != tnInterior ? navigation : ""),
            kForm.Cell("DIREÇÃO", ToCode(kDirectionText)(water.direc)).Share(0.6)}),
       Row({kForm.Cell("IDENTIFICAÇÃO DA(S) BALSA(S)", Join(barges, "/")),
            kForm.Cell("IDENTIFICAÇÃO DOS CONTEINERS", "")})});
}

}  // namespace zarvo::reports::dacte
