// Sequences of calls into the NF-e library with hostile arguments. The exports that reach the authority or a printer
// are left out: nothing here leaves the machine.
#include "exports.h"
#include "zarvo/nfe.h"

namespace zarvo::fuzz {
namespace {

ZarvoText SaveReceipt(Calls& calls) { return static_cast<ZarvoText>(SalvarDANFE(calls.Folder())); }

constexpr auto kExports = std::to_array<Export>({&CallExport<&Inicializar>,
                                                 &CallExport<&InformarParametro>,
                                                 &CallExport<&GetUltimoErro>,
                                                 &CallExport<&GetRetorno>,
                                                 &CallExport<&Identificador>,
                                                 &CallExport<&Emitente>,
                                                 &CallExport<&Destinatario>,
                                                 &CallExport<&Retirada>,
                                                 &CallExport<&Entrega>,
                                                 &CallExport<&LocalRetirada>,
                                                 &CallExport<&LocalEntrega>,
                                                 &CallExport<&XMLAutorizacao>,
                                                 &CallExport<&DocumentoReferenciado>,
                                                 &CallExport<&NFRefNFe>,
                                                 &CallExport<&NFRefProd>,
                                                 &CallExport<&Produto>,
                                                 &CallExport<&NFeDetExport>,
                                                 &CallExport<&ICMS>,
                                                 &CallExport<&ICMSUFDest>,
                                                 &CallExport<&PIS>,
                                                 &CallExport<&PISST>,
                                                 &CallExport<&COFINS>,
                                                 &CallExport<&COFINSST>,
                                                 &CallExport<&ImpostoDevol>,
                                                 &CallExport<&TotalICMS>,
                                                 &CallExport<&NFeRetTrib>,
                                                 &CallExport<&Transp>,
                                                 &CallExport<&RetTransp>,
                                                 &CallExport<&VeicTransp>,
                                                 &CallExport<&Reboque>,
                                                 &CallExport<&Volumes>,
                                                 &CallExport<&Lacre>,
                                                 &CallExport<&Fatura>,
                                                 &CallExport<&Duplicata>,
                                                 &CallExport<&Pagamento>,
                                                 &CallExport<&InfoAdc>,
                                                 &CallExport<&Exporta>,
                                                 &CallExport<&NFeRespTecnico>,
                                                 &CallExport<&AgroDefensivo>,
                                                 &CallExport<&AgroGuiaTransito>,
                                                 &CallExport<&Gerar>,
                                                 &CallExport<&Assinar>,
                                                 &CallExport<&GetXML>,
                                                 &CallExport<&AssinarXML>,
                                                 &CallExport<&RetornarDadosDFe>,
                                                 &CallExport<&DownloadXML>,
                                                 &CallExport<&GetURL>,
                                                 [](Calls& calls) { Check(SaveReceipt(calls)); },
                                                 &CallExport<&GetRetorno>});

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarvo::fuzz::BlockAFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo::fuzz;
  Check(Inicializar("", "SP", "", 2, 1, "1", "0123456789ABCDEF0123456789ABCDEF0123", 0));
  Calls calls(data, size);
  RunCalls(calls, kExports, [] { Check(GetUltimoErro()); });
  return 0;
}
