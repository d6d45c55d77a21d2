// The exports for the road modal of a CT-e and of a CT-e OS.

#include "dfe_api/cte/identifiers.h"
#include "dfe_api/cte/state.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

// Like the other exports here, this writes into the first CT-e of the collection, so without a
// component or a document it answers with a message and changes nothing. A repeated call
// overwrites these fields.
ZarvoText ZARVO_CALL CTe_Rodo(const char* xRNTC, const char* xdPrev, const char* xLota, const char* xCiot) {
  return FillCTe([&](TCTe& cte) {
    TRodo& road = cte.infCTeNorm.rodo;
    road.RNTRC = Text(xRNTC);
    road.CIOT = Text(xCiot);
    // Converted after RNTRC and CIOT are stored: if the conversion raises, those two keep their
    // new values.
    road.lota = ZStrToTipoLotacao(Text(xLota));
    // A null or empty date leaves dPrev as it was, even if an earlier call set it. A string of
    // blanks counts as given and goes to Moment.
    if (Given(xdPrev)) road.dPrev = Moment(xdPrev, "xdPrev");
  });
}

// Each call appends one lacRodo entry and one valePed entry with fixed contents, so two calls
// leave two of each.
ZarvoText ZARVO_CALL CTe_ValePedagio() {
  return FillCTe([](TCTe& cte) {
    constexpr const char* kNobody = "00000000000000";
    cte.infCTeNorm.rodo.lacRodo.push_back({"001"});
    cte.infCTeNorm.rodo.valePed.push_back(
        {.CNPJForn = kNobody, .nCompra = "0000002", .CNPJPg = kNobody, .vValePed = 15});
  });
}

// Drivers accumulate in call order, and a repeated CPF is not looked for.
ZarvoText ZARVO_CALL CTe_Motorista(const char* xCPF, const char* xxNome) {
  return FillCTe([&](TCTe& cte) { cte.infCTeNorm.rodo.moto.push_back({.xNome = Text(xxNome), .CPF = Text(xCPF)}); });
}

/// Only layout 2.00 writes the vehicles, so none of their names is refused: they say nothing in the document.
ZarvoText ZARVO_CALL CTe_Veiculo(const char* xPlaca, const char* xRenavam, const char* xTipoCarroceria,
                                 const char* xTipoProprietario, const char* xTipoRodado, const char* xTipoVeiculo,
                                 const char* xUF, const char* xCInt, const char* xCnpjCpf, const char* xIE,
                                 const char* xRNTRC, const char* xTipoProprietarioProp, const char* xUFProp,
                                 const char* xxNome, int32_t xCapKG, int32_t xCapM3, int32_t xTara) {
  return FillCTe([&](TCTe& cte) {
    // Lenient takes the first value of the list for an unlisted name: "xyz" becomes tpTACAgregado,
    // where a Listed table would refuse it.
    const TVehicleOwner owner{.CNPJCPF = Text(xCnpjCpf),
                              .xNome = Text(xxNome),
                              .IE = Text(xIE),
                              .UF = State(xUFProp),
                              .tpProp = Lenient(kTipoProprietarioVeiculoNames)(Text(xTipoProprietarioProp))};
    // The whole vehicle is built before push_back, so a conversion that raises leaves the list as
    // it was. An unlisted xTipoRodado becomes trNaoAplicavel, and an unlisted xTipoCarroceria
    // becomes tcNaoAplicavel.
    cte.infCTeNorm.rodo.veic.push_back({.cInt = Text(xCInt),
                                        .RENAVAM = Text(xRenavam),
                                        .placa = Text(xPlaca),
                                        .tara = xTara,
                                        .capKG = xCapKG,
                                        .capM3 = xCapM3,
                                        .tpProp = ZStrToTipoProprietario(Text(xTipoProprietario)),
                                        .tpVeic = ZStrToTipoVeiculo(Text(xTipoVeiculo)),
                                        .tpRod = Lenient(kTpTipoRodadoNames)(Text(xTipoRodado)),
                                        .tpCar = Lenient(kTipoCarroceriaNames)(Text(xTipoCarroceria)),
                                        .UF = State(xUF),
                                        .Prop = {owner, Text(xRNTRC)}});
  });
}

ZarvoText ZARVO_CALL CTe_rodoOS(const char* xTAF, const char* xNroRegEstadual) {
  return FillCTe([&](TCTe& cte) {
    cte.infCTeNorm.rodoOS.TAF = Text(xTAF);
    cte.infCTeNorm.rodoOS.NroRegEstadual = Text(xNroRegEstadual);
  });
}

// The OS layout holds a single vehicle, so a second call replaces these three fields, while
// CTe_Veiculo appends.
ZarvoText ZARVO_CALL CTe_veicOS(const char* xPlaca, const char* xRenavam, const char* xUF) {
  return FillCTe([&](TCTe& cte) {
    TVeicOS& vehicle = cte.infCTeNorm.rodoOS.veic;
    vehicle.placa = Text(xPlaca);
    vehicle.RENAVAM = Text(xRenavam);
    vehicle.UF = State(xUF);
  });
}

ZarvoText ZARVO_CALL CTe_infFretamento(const char* xTpFretamento, const char* xdhViagem) {
  return FillCTe([&](TCTe& cte) {
    TinfFretamento& charter = cte.infCTeNorm.rodoOS.infFretamento;
    charter.tpFretamento = ZStrToTpInfFretamento(Text(xTpFretamento));
    // As with dPrev in CTe_Rodo, a null or empty argument keeps the earlier value.
    if (Given(xdhViagem)) charter.dhViagem = Moment(xdhViagem, "xdhViagem");
  });
}
