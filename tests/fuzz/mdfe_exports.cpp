// Sequences of calls into the MDF-e exports of the DF-e library with hostile arguments. The exports that reach the
// authority, a printer or a preview are left out: nothing here leaves the machine.
#include "exports.h"
#include "zarvo/dfe.h"

namespace zarvo::fuzz {
namespace {

/// The DAMDFE of the manifest generated last, or of the input's text, written to one of the folders a host may name.
void PrintPdf(Calls& calls) {
  const std::string generated = Argument(MDFe_RetornarXML());
  const char* xml = calls.Byte() % 2 == 0 ? generated.c_str() : calls.Next<const char*>();
  Check(MDFe_ImprimirPdf(calls.Folder(), xml));
}

constexpr auto kExports = std::to_array<Export>({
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
    &CallExport<&MDFe_RetornarXML>,    &CallExport<&MDFe_DadosRetorno>, &PrintPdf,
});

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarvo::fuzz::BlockAFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo::fuzz;
  Check(MDFe_Init("", "SP", "", 2));
  Calls calls(data, size);
  RunCalls(calls, kExports, [] {});
  return 0;
}
