// The calls into the CT-e exports of the DF-e library that its fuzzing target makes, each named by its place here.
// The exports that reach the authority or show a preview are left out: nothing here leaves the machine.
#pragma once

#include "exports.h"
#include "zarvo/dfe.h"

namespace zarvo::fuzz {

/// The DACTE of the CT-e filled so far, or of the input's text, written to one of the folders a host may name.
inline void PrintDacte(Calls& calls) {
  const std::string filled = Argument(CTe_GetXML(), "OK|OK|OK|OK|OK|");
  const char* xml = calls.Byte() % 2 == 0 ? filled.c_str() : calls.Next<const char*>();
  const char* folder = calls.Folder();
  Check(CTe_ImprimirPdf(xml, folder, calls.Next<ZarvoFlag>()));
}

inline constexpr auto kCTeExports = std::to_array<Export>({
    &CallExport<&CTe_Init>,
    &CallExport<&CTe_NovoCTe>,
    &CallExport<&CTe_Limpar>,
    &CallExport<&CTe_Ide>,
    &CallExport<&CTe_Toma03>,
    &CallExport<&CTe_Toma04>,
    &CallExport<&CTe_Emit>,
    &CallExport<&CTe_Remet>,
    &CallExport<&CTe_Dest>,
    &CallExport<&CTe_DestLocEnt>,
    &CallExport<&CTe_Exped>,
    &CallExport<&CTe_Receb>,
    &CallExport<&CTe_Compl>,
    &CallExport<&CTe_ObsCont>,
    &CallExport<&CTe_ObsFisco>,
    &CallExport<&CTe_vPrest>,
    &CallExport<&CTe_vPrestComp>,
    &CallExport<&CTe_Imp>,
    &CallExport<&CTe_ImpICMSUFFim>,
    &CallExport<&CTe_infCarga>,
    &CallExport<&CTe_infCargaInfQ>,
    &CallExport<&CTe_infSeg>,
    &CallExport<&CTe_infServico>,
    &CallExport<&CTe_InfNF>,
    &CallExport<&CTe_InfNFe>,
    &CallExport<&CTe_InfOutros>,
    &CallExport<&CTe_infUnidTransp>,
    &CallExport<&CTe_infUnidTranspLacre>,
    &CallExport<&CTe_infUnidTranspUnidadeCarga>,
    &CallExport<&CTe_infUnidTranspUnidadeCargaLacre>,
    &CallExport<&CTe_infUnidCarga>,
    &CallExport<&CTe_infUnidCargaLacre>,
    &CallExport<&CTe_InfOutrosInfUnidTransp>,
    &CallExport<&CTe_InfOutrosInfUnidTranspLacre>,
    &CallExport<&CTe_InfOutrosInfUnidTranspInfUnidCarga>,
    &CallExport<&CTe_InfOutrosInfUnidTranspInfUnidCargaLacre>,
    &CallExport<&CTe_Rodo>,
    &CallExport<&CTe_ValePedagio>,
    &CallExport<&CTe_Motorista>,
    &CallExport<&CTe_Veiculo>,
    &CallExport<&CTe_rodoOS>,
    &CallExport<&CTe_veicOS>,
    &CallExport<&CTe_infFretamento>,
    &CallExport<&CTe_InfCTeComp>,
    &CallExport<&CTe_infCTeSub>,
    &CallExport<&CTe_infCTeAnu>,
    &CallExport<&CTe_DocAntEmi>,
    &CallExport<&CTe_DocAntIdDocAntPap>,
    &CallExport<&CTe_DocAntIdDocAntElet>,
    &CallExport<&CTe_GetXML>,
    &CallExport<&CTe_CrtCorrecao>,
    &CallExport<&CTe_CrtCorrecaoItem>,
    &PrintDacte,
});

}  // namespace zarvo::fuzz
