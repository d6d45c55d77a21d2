// The exports for the road modal of an MDF-e: the carrier's registrations, the vehicles and their drivers.

#include "base/list_index.h"
#include "dfe_api/mdfe/identifiers.h"
#include "dfe_api/mdfe/state.h"
#include "platform/message_window.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

namespace {

// Serves the tractor and the trailers alike. All the conversions run before the assignment, so one
// that raises leaves the owner as it was, and a completed call replaces every member.
void FillOwner(Tprop& owner, const char* xCNPJ, const char* xIE, const char* xRNTRC, const char* xtpProp,
               const char* xUF, const char* xNome) {
  owner = {.CNPJCPF = Text(xCNPJ),
           .RNTRC = Text(xRNTRC),
           .xNome = Text(xNome),
           .IE = Text(xIE),
           .UF = State(xUF),
           .tpProp = ZStrToTipoProprietarioVeiculo(Text(xtpProp))};
}

}  // namespace

ZarvoText ZARVO_CALL MDFe_rodo(const char* xRNTRC, const char* xCIOT) {
  return FillMDFe([&](TMDFe& mdfe) {
    // Layout 1.00 has the RNTRC in the road group, layout 3.00 in that of the ANTT.
    mdfe.rodo.RNTRC = Text(xRNTRC);
    // One value in the road group. `MDFe_CIOT` fills a separate list in the group of the ANTT, and
    // neither export writes the other's field.
    mdfe.rodo.CIOT = Text(xCIOT);
    mdfe.rodo.infANTT.RNTRC = Text(xRNTRC);
  });
}

ZarvoText ZARVO_CALL MDFe_CIOT(const char* xCIOT, const char* xCNPJCPF) {
  return FillMDFe([&](TMDFe& mdfe) { mdfe.rodo.infANTT.infCIOT.push_back({Text(xCIOT), Text(xCNPJCPF)}); });
}

// Adds one contracting party for each call; the members other than `CNPJCPF` keep their defaults.
ZarvoText ZARVO_CALL MDFe_infContratante(const char* xCNPJ_CPF) {
  return FillMDFe([&](TMDFe& mdfe) { mdfe.rodo.infANTT.infContratante.push_back({.CNPJCPF = Text(xCNPJ_CPF)}); });
}

// The fields are set one by one and the vehicle is not replaced, so the owner from
// `MDFe_veicTracaoProp` and the drivers from `MDFe_condutor` survive whether they were given
// before or after this call.
ZarvoText ZARVO_CALL MDFe_veicTracao(const char* xcInt, const char* xplaca, const char* xRENAVAM, const char* xtpRod,
                                     const char* xtpCar, const char* xUF, int32_t xtara, int32_t xcapKG,
                                     int32_t xcapM3) {
  return FillMDFe([&](TMDFe& mdfe) {
    TveicTracao& vehicle = mdfe.rodo.veicTracao;
    vehicle.cInt = Text(xcInt);
    vehicle.placa = Text(xplaca);
    vehicle.RENAVAM = Text(xRENAVAM);
    vehicle.tpRod = ZStrToTpTipoRodado(Text(xtpRod));
    vehicle.tpCar = ZStrToTipoCarroceria(Text(xtpCar));
    vehicle.UF = State(xUF);
    vehicle.tara = xtara;
    vehicle.capKG = xcapKG;
    vehicle.capM3 = xcapM3;
  });
}

ZarvoText ZARVO_CALL MDFe_veicTracaoProp(const char* xCNPJ, const char* xIE, const char* xRNTRC, const char* xtpProp,
                                         const char* xUF, const char* xNome) {
  return FillMDFe([&](TMDFe& mdfe) { FillOwner(mdfe.rodo.veicTracao.prop, xCNPJ, xIE, xRNTRC, xtpProp, xUF, xNome); });
}

// Drivers belong to the tractor only, one for each call, in the order of the calls.
ZarvoText ZARVO_CALL MDFe_condutor(const char* xxNome, const char* xCPF) {
  return FillMDFe([&](TMDFe& mdfe) { mdfe.rodo.veicTracao.condutor.push_back({Text(xxNome), Text(xCPF)}); });
}

ZarvoText ZARVO_CALL MDFe_veicReboque(const char* xcInt, const char* xplaca, const char* xRENAVAM, const char* xtpCar,
                                      const char* xUF, int32_t xtara, int32_t xcapKG, int32_t xcapM3) {
  // Calls `Reply` directly and not `FillMDFe`, because a failure here is shown in a message window
  // besides being returned to the host.
  return Reply(
      [&] {
        // Fetched inside the callback, so that a missing manifest is raised within `Reply` too.
        TMDFe& mdfe = CurrentMDFe().MDFe;
        // The texts are converted before the entry is appended, so a failed call adds no trailer
        // and the last one is still that of an earlier call.
        mdfe.rodo.veicReboque.push_back({.cInt = Text(xcInt),
                                         .placa = Text(xplaca),
                                         .RENAVAM = Text(xRENAVAM),
                                         .tara = xtara,
                                         .capKG = xcapKG,
                                         .capM3 = xcapM3,
                                         .tpCar = ZStrToTipoCarroceria(Text(xtpCar)),
                                         .UF = State(xUF)});
        return "OK";
      },
      [](const std::string& message) {
        platform::ShowMessage("Erro no reboque: " + message);
        return message;
      });
}

// The owner goes to the trailer added last, so each call belongs right after its own
// `MDFe_veicReboque`: trailer A, owner of A, trailer B, owner of B.
ZarvoText ZARVO_CALL MDFe_reboqueProp(const char* xCNPJ, const char* xIE, const char* xRNTRC, const char* xtpProp,
                                      const char* xUF, const char* xNome) {
  return FillMDFe(
      [&](TMDFe& mdfe) { FillOwner(LastOf(mdfe.rodo.veicReboque).prop, xCNPJ, xIE, xRNTRC, xtpProp, xUF, xNome); });
}
