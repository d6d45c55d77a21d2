// How the goods of the current note travel.
#include "base/list_index.h"
#include "nfe_api/host_codes.h"
#include "nfe_api/library.h"

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

ZarvoFlag ZARVO_CALL Transp(const char* CNPJCPF, const char* xNome, const char* IE, const char* xEnder,
                            const char* xMun, const char* UF, int32_t modFrete) {
  return FieldExport([&](TNFe& note) {
    note.Transp.Transporta = {.CNPJCPF = Text(CNPJCPF),
                              .xNome = Text(xNome),
                              .IE = Text(IE),
                              .xEnder = Text(xEnder),
                              .xMun = Text(xMun),
                              .UF = State(UF)};
    note.Transp.modFrete = Decode(std::to_string(modFrete), kModalidadeFrete).value_or(mfSemFrete);
  });
}

ZarvoFlag ZARVO_CALL RetTransp(double vServ, double vBCRet, double pICMSRet, double vICMSRet, int32_t cMunFG,
                               const char* CFOP) {
  return FieldExport([&](TNFe& note) {
    note.Transp.retTransp = {.vServ = Amount(vServ, "vServ"),
                             .vBCRet = Amount(vBCRet, "vBCRet"),
                             .pICMSRet = Amount(pICMSRet, "pICMSRet"),
                             .vICMSRet = Amount(vICMSRet, "vICMSRet"),
                             .CFOP = Text(CFOP),
                             .cMunFG = cMunFG};
  });
}

ZarvoFlag ZARVO_CALL VeicTransp(const char* placa, const char* UF, const char* RNTC) {
  return FieldExport([&](TNFe& note) { note.Transp.veicTransp = {Text(placa), State(UF), Text(RNTC)}; });
}

ZarvoFlag ZARVO_CALL Reboque(const char* placa, const char* UF, const char* RNTC) {
  return FieldExport([&](TNFe& note) { note.Transp.Reboque.push_back({Text(placa), State(UF), Text(RNTC)}); });
}

ZarvoFlag ZARVO_CALL Volumes(int32_t qVol, const char* esp, const char* marca, const char* nVol, double pesoL,
                             double pesoB) {
  return FieldExport([&](TNFe& note) {
    note.Transp.Vol.push_back({.qVol = qVol,
                               .esp = Text(esp),
                               .marca = Text(marca),
                               .nVol = Text(nVol),
                               .pesoL = Amount(pesoL, "pesoL"),
                               .pesoB = Amount(pesoB, "pesoB")});
  });
}

ZarvoFlag ZARVO_CALL Lacre(const char* nLacre, int32_t volume) {
  return FieldExport([&](TNFe& note) {
    if (volume < std::ssize(note.Transp.Vol)) ItemAt(note.Transp.Vol, volume).Lacres.push_back({Text(nLacre)});
  });
}

}  // extern "C"
