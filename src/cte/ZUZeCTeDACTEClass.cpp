/*
 * Gives a CT-e printer its link to the component, operations that raise until a derived printer
 * overrides them, and the folder name for a document's model.
 */
#include "cte/ZUZeCTeDACTEClass.h"

#include "cte/ZUZeCTe.h"

namespace zarvo::cte {

using Report = TZUZeCTeDACTEClass;

TZUZeCTe* Report::ZUZeCTE() const { return static_cast<TZUZeCTe*>(LinkedComponent()); }

void Report::SetZUZeCTE(TZUZeCTe* component) { LinkTo(component); }

void Report::ImprimirDACTe(const TCTe*) { throw EZUZeException("ImprimirDACTE"); }
void Report::ImprimirDACTePDF(const TCTe*) { throw EZUZeException("ImprimirDACTEPDF"); }
void Report::ImprimirDACTePDF(std::string&, const TCTe*) { throw EZUZeException("ImprimirDACTEPDF"); }
void Report::ImprimirEVENTO(const TCTe*) { throw EZUZeException("ImprimirEVENTO"); }
void Report::ImprimirEVENTOPDF(const TCTe*) { throw EZUZeException("ImprimirEVENTOPDF"); }
void Report::ImprimirEVENTOPDF(std::string&, const TCTe*) { throw EZUZeException("ImprimirEVENTOPDF"); }
void Report::ImprimirINUTILIZACAO(const TCTe*) { throw EZUZeException("ImprimirINUTILIZACAO"); }
void Report::ImprimirINUTILIZACAOPDF(const TCTe*) { throw EZUZeException("ImprimirINUTILIZACAOPDF"); }

// Needs a linked component, whose settings it reads. The model number alone decides: 57 and 67
// give their own prefix, 0 falls back to the configured model, and another number, such as 64,
// gives no folder name, as does AdicionarLiteral when off.
std::string Report::ModelFolder(const Document& document) const {
  if (!ZUZeCTE()->Configuracoes.Arquivos.AdicionarLiteral) return {};
  switch (document.Summary().model) {
    case 0: return ZUZeCTE()->GetNomeModeloDFe();
    case 57: return ModeloCTeToPrefixo(moCTe);
    case 67: return ModeloCTeToPrefixo(moCTeOS);
    default: return {};
  }
}

}  // namespace zarvo::cte
