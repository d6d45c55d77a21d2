/*
 * Gives typed access to the linked component and supplies the default printing operations, which
 * throw until a printer overrides them.
 */
#include "mdfe/ZUZeMDFeDAMDFeClass.h"

#include "mdfe/ZUZeMDFe.h"

namespace zarvo::mdfe {

using Report = TZUZeMDFeDAMDFeClass;

// The cast is unchecked, so the linked component must be a TZUZeMDFe.
TZUZeMDFe* Report::ZUZeMDFe() const { return static_cast<TZUZeMDFe*>(LinkedComponent()); }

void Report::SetZUZeMDFe(TZUZeMDFe* component) { LinkTo(component); }

void Report::ImprimirDAMDFe(const TMDFe*) { throw EZUZeException("ImprimirDAMDFe"); }
void Report::ImprimirDAMDFePDF(const TMDFe*) { throw EZUZeException("ImprimirDAMDFePDF"); }
// Carries the same name as the overload without a stream, so the message does not tell them apart.
void Report::ImprimirDAMDFePDF(std::string&, const TMDFe*) { throw EZUZeException("ImprimirDAMDFePDF"); }
void Report::ImprimirEVENTO(const TMDFe*) { throw EZUZeException("ImprimirEVENTO"); }
void Report::ImprimirEVENTOPDF(const TMDFe*) { throw EZUZeException("ImprimirEVENTOPDF"); }
void Report::ImprimirEVENTOPDF(std::string&, const TMDFe*) { throw EZUZeException("ImprimirEVENTOPDF"); }

}  // namespace zarvo::mdfe
