/*
 * Gives NF-e printers their link to the component and a default for each print operation. The
 * defaults throw, naming the operation and the printer, except that `ImprimirDANFECancelado`
 * prints through `ImprimirDANFE` with `Cancelada` set.
 */
#include "nfe/ZUZeDFeDANFeReport.h"

#include <fmt/core.h>

#include "base/run_then.h"
#include "nfe/ZUZeNFe.h"

namespace zarvo::nfe {

using Report = TZUZeDFeDANFeReport;

// The cast is unchecked and relies on the link being a `TZUZeNFe`, which the parameter type of
// `SetZUZeNFe` ensures.
TZUZeNFe* Report::ZUZeNFe() const { return static_cast<TZUZeNFe*>(LinkedComponent()); }

void Report::SetZUZeNFe(TZUZeNFe* component) { LinkTo(component); }

void Report::ImprimirDANFECancelado(const TNFe* ANFe) {
  Cancelada = true;
  // The virtual call reaches the derived printer's own `ImprimirDANFE`. The flag then becomes
  // false, not what it was before, so a caller who had set it must set it again.
  RunThen([&] { ImprimirDANFE(ANFe); }, [&] { Cancelada = false; });
}

void Report::ImprimirDANFE(const TNFe*) { RaiseNotImplemented("ImprimirDANFE"); }
void Report::ImprimirDANFEResumido(const TNFe*) { RaiseNotImplemented("ImprimirDANFEResumido"); }
void Report::ImprimirDANFEPDF(const TNFe*) { RaiseNotImplemented("ImprimirDANFEPDF"); }
void Report::ImprimirDANFEPDF(std::string&, const TNFe*) { RaiseNotImplemented("ImprimirDANFEPDF"); }
void Report::ImprimirDANFEResumidoPDF(const TNFe*) { RaiseNotImplemented("ImprimirDANFEResumidoPDF"); }
void Report::ImprimirDANFEResumidoPDF(std::string&, const TNFe*) { RaiseNotImplemented("ImprimirDANFEResumidoPDF"); }
void Report::ImprimirEVENTO(const TNFe*) { RaiseNotImplemented("ImprimirEVENTO"); }
void Report::ImprimirEVENTOPDF(const TNFe*) { RaiseNotImplemented("ImprimirEVENTOPDF"); }
void Report::ImprimirEVENTOPDF(std::string&, const TNFe*) { RaiseNotImplemented("ImprimirEVENTOPDF"); }
void Report::ImprimirINUTILIZACAO(const TNFe*) { RaiseNotImplemented("ImprimirINUTILIZACAO"); }
void Report::ImprimirINUTILIZACAOPDF(const TNFe*) { RaiseNotImplemented("ImprimirINUTILIZACAOPDF"); }
void Report::ImprimirINUTILIZACAOPDF(std::string&, const TNFe*) { RaiseNotImplemented("ImprimirINUTILIZACAOPDF"); }

void Report::ImprimirCupomVerde(std::string_view, std::string_view, const TNFe*) {
  RaiseNotImplemented("ImprimirCupomVerde");
}

// Gives, for example, `ImprimirDANFE não implementado em: TMyPrinter`. Overloads with and without
// a stream report the same name.
void Report::RaiseNotImplemented(std::string_view operation) const {
  throw EZUZeNFeException(fmt::format("{} não implementado em: {}", operation, class_name_));
}

}  // namespace zarvo::nfe
