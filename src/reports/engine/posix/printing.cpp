/*
 * Prints and previews by way of a PDF, which goes to `lp` or to the desktop's viewer. Failures of
 * those programs come out as `EReportError`, with their own message attached.
 */
#include "reports/engine/printing.h"

#include <fmt/core.h>

#include "platform/environment.h"
#include "platform/posix/programs.h"
#include "reports/engine/error.h"
#include "reports/engine/pdf.h"

namespace zarvo::reports::native {

void Print(const Document& document, const PrintOptions& options) {
  // Each argument is an element of its own, so blanks in a printer's or a job's name need no
  // quoting. An option that is not set is left out, and `lp` decides.
  std::vector<std::string> command = {"lp", "-n", std::to_string(options.copies)};
  if (!options.printer.empty()) command.insert(command.end(), {"-d", options.printer});
  if (!document.name.empty()) command.insert(command.end(), {"-t", document.name});
  if (options.single_sided) command.insert(command.end(), {"-o", "sides=one-sided"});

  // Made outside the `try`, as `ToPdf` raises an `EReportError` with a message of its own.
  const std::string pdf = ToPdf(document);
  try {
    platform::RunProgram(command, pdf);
  } catch (const platform::EProgramError& error) {
    throw EReportError(fmt::format("Erro ao imprimir. {}", error.what()));
  }
}

void Preview(const Document& document, const PrintOptions& /*options*/) {
  // Either variable is enough: X11 sets the first, Wayland the second. Tested before the PDF is
  // made.
  if (platform::EnvironmentVariable("DISPLAY").empty() && platform::EnvironmentVariable("WAYLAND_DISPLAY").empty()) {
    throw EReportError("Erro ao visualizar. Não há ambiente gráfico (DISPLAY)");
  }
  const std::string pdf = ToPdf(document);
  try {
    platform::OpenInViewer(pdf, ".pdf");
  } catch (const platform::EProgramError& error) {
    throw EReportError(fmt::format("Erro ao visualizar. {}", error.what()));
  }
}

}  // namespace zarvo::reports::native
