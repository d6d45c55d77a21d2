#include "reports/engine/printing.h"

#include "reports/engine/error.h"

namespace zarvo::reports {

void Print(const Document& document, const PrintOptions& options) {
  if (document.pages.empty()) throw EReportError("Erro ao imprimir. O relatório não tem páginas");
  if (const auto* print = ScopedPrinter::Current()) return (*print)(document, options);
  (options.preview ? native::Preview : native::Print)(document, options);
}

}  // namespace zarvo::reports
