// The calls into the MDF-e exports of the DF-e library that its fuzzing target makes, each named by its place here.
// The exports that reach the authority, a printer or a preview are left out: nothing here leaves the machine.
#pragma once

#include "exports.h"
#include "zarvo/dfe.h"

namespace zarvo::fuzz {

/// The DAMDFE of the manifest generated last, or of the input's text, written to one of the folders a host may name.
inline void PrintDamdfe(Calls& calls) {
  const std::string generated = Argument(MDFe_RetornarXML());
  const char* xml = calls.Byte() % 2 == 0 ? generated.c_str() : calls.Next<const char*>();
  Check(MDFe_ImprimirPdf(calls.Folder(), xml));
}

inline constexpr auto kMDFeExports = std::to_array<Export>({
    &CallExport<&MDFe_Init>,           &CallExport<&MDFe_LimparMDFe>,   &CallExport<&MDFe_Ide>,
    &CallExport<&MDFe_infMunCarrega>,  &CallExport<&MDFe_infPercurso>,  &CallExport<&MDFe_Emit>,
    &CallExport<&MDFe_infAdic>,        &CallExport<&MDFe_rodo>,         &CallExport<&MDFe_CIOT>,
    &CallExport<&MDFe_infContratante>, &CallExport<&MDFe_veicTracao>,   &CallExport<&MDFe_veicTracaoProp>,
    &CallExport<&MDFe_condutor>,       &CallExport<&MDFe_veicReboque>,  &CallExport<&MDFe_reboqueProp>,
    &CallExport<&MDFe_ValePed>,        &CallExport<&MDFe_Disp>,         &CallExport<&MDFe_InfPag>,
    &CallExport<&MDFe_InfBanc>,        &CallExport<&MDFe_Comp>,         &CallExport<&MDFe_InfPrazo>,
    &CallExport<&MDFe_infMunDescarga>, &CallExport<&MDFe_infCTe>,       &CallExport<&MDFe_infNFe>,
    &CallExport<&MDFe_infCT>,          &CallExport<&MDFe_infNF>,        &CallExport<&MDFe_infSeg>,
    &CallExport<&MDFe_ProdPred>,       &CallExport<&MDFe_tot>,          &CallExport<&MDFe_Gerar>,
    &CallExport<&MDFe_RetornarXML>,    &CallExport<&MDFe_DadosRetorno>, &PrintDamdfe,
});

}  // namespace zarvo::fuzz
