// The exports that print the DAMDFE of the current MDF-e, or of one given as XML, on paper or as a PDF.

#include "dfe_api/mdfe/state.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

namespace {

/// In the place of the manifests of the collection; the first becomes the current MDF-e, and stays so.
const TMDFe& LoadGiven(const char* xml) {
  TManifestos& manifests = MDFeComponent().Manifestos;
  manifests.Clear();
  manifests.LoadRequired(Text(xml));
  return CurrentMDFe().MDFe;
}

/// On the banded form, to the printer or its preview as the printer's settings say.
void PrintBanded(const TMDFe& manifest, ZarvoFlag cancelled) {
  reports::TZUZeMDFeDAMDFeRL& printer = *TheMDFeState().banded_printer;
  printer.Cancelada = cancelled != 0;
  printer.ImprimirDAMDFe(&manifest);
}

}  // namespace

ZarvoText ZARVO_CALL MDFe_Imprimir(ZarvoFlag cancelada) {
  return Perform([&] { PrintBanded(CurrentMDFe().MDFe, cancelada); });
}

ZarvoText ZARVO_CALL MDFe_ImprimirXML(const char* XML, ZarvoFlag cancelada) {
  return Perform([&] { PrintBanded(LoadGiven(XML), cancelada); });
}

ZarvoText ZARVO_CALL MDFe_ImprimirPdf(const char* path, const char* XML) {
  return Perform([&] {
    const TMDFe& manifest = LoadGiven(XML);
    reports::TZUZeMDFeDAMDFEFR& printer = *TheMDFeState().printer;
    printer.WithPathPDF(Text(path), [&] { printer.ImprimirDAMDFePDF(&manifest); });
  });
}
