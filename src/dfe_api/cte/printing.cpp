// The exports that print the DACTE of a CT-e given as XML, on paper or as a PDF.

#include "base/run_then.h"
#include "dfe_api/cte/state.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

namespace {

/// Loads the CT-e of `xml` as it is, lets `print` print it with the printer, and discards it again, also on failure.
/// The printer keeps its settings for the prints that follow, those after `CTe_Enviar` too, but for the cancelled flag:
/// that is for this print alone.
template <typename Print>
void PrintGiven(const char* xml, bool cancelled, const Print& print) {
  TZUZeCTe& component = CTeComponent();
  reports::TZUZeCTeDACTeRL& printer = *TheCTeState().printer;
  component.Conhecimentos.Clear();
  RunThen(
      [&] {
        component.Conhecimentos.LoadRequired(Xml(xml));
        printer.Cancelada = cancelled;
        printer.ImprimirHoraSaida = true;
        print(printer, CurrentCTe().CTe);
      },
      [&] {
        printer.Cancelada = false;
        component.Conhecimentos.Clear();
      });
}

}  // namespace

ZarvoText ZARVO_CALL CTe_Imprimir(const char* xml, ZarvoFlag cancelada) {
  return Perform([&] {
    PrintGiven(xml, cancelada != 0, [](reports::TZUZeCTeDACTeRL& printer, const TCTe& document) {
      printer.MostraPreview = true;
      printer.MostraStatus = true;
      printer.ImprimirDACTe(&document);
    });
  });
}

ZarvoText ZARVO_CALL CTe_ImprimirPdf(const char* xml, const char* path, ZarvoFlag cancelada) {
  return Perform([&] {
    PrintGiven(xml, cancelada != 0, [&](reports::TZUZeCTeDACTeRL& printer, const TCTe& document) {
      printer.MostraPreview = false;
      printer.PrintDialog = false;
      printer.MostraStatus = false;
      printer.WithPathPDF(Text(path), [&] { printer.ImprimirDACTePDF(&document); });
    });
  });
}
