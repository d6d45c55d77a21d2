// The exports that print the DAMDFE of the current MDF-e, or of one given as XML, on paper or as a PDF.

#include "base/run_then.h"
#include "dfe_api/mdfe/state.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

namespace {

/// In the place of the manifests of the collection; the first becomes the current MDF-e, and stays so.
TManifesto& LoadGiven(const char* xml) {
  TManifestos& manifests = MDFeComponent().Manifestos;
  manifests.Clear();
  manifests.LoadRequired(Xml(xml));
  return CurrentMDFe();
}

/// On the banded form, to the printer or its preview as the printer's settings say. The flag is for this print alone.
void PrintBanded(TManifesto& manifest, ZarvoFlag cancelled) {
  reports::TZUZeMDFeDAMDFeRL& printer = *TheMDFeState().banded_printer;
  manifest.KeepOnlyItsOwnProtocol();
  printer.Cancelada = cancelled != 0;
  RunThen([&] { printer.ImprimirDAMDFe(&manifest.MDFe); }, [&] { printer.Cancelada = false; });
}

}  // namespace

ZarvoText ZARVO_CALL MDFe_Imprimir(ZarvoFlag cancelada) {
  return Perform([&] { PrintBanded(CurrentMDFe(), cancelada); });
}

ZarvoText ZARVO_CALL MDFe_ImprimirXML(const char* XML, ZarvoFlag cancelada) {
  return Perform([&] { PrintBanded(LoadGiven(XML), cancelada); });
}

ZarvoText ZARVO_CALL MDFe_ImprimirPdf(const char* path, const char* XML) {
  return Perform([&] {
    const TMDFe& manifest = LoadGiven(XML).MDFe;
    reports::TZUZeMDFeDAMDFEFR& printer = *TheMDFeState().printer;
    printer.WithPathPDF(Text(path), [&] { printer.ImprimirDAMDFePDF(&manifest); });
  });
}
