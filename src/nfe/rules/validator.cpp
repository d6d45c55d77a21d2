/*
 * Runs a note through both groups of rules, gathers the failures in one Findings, and turns them
 * into a verdict and a text headed by the note's number.
 */
#include <fmt/core.h>

#include "nfe/rules/ZUZeNFe.ValidarRegrasdeNegocio.h"
#include "nfe/rules/rule_table.h"

namespace zarvo::nfe {

bool TNFeValidarRegras::Validar(DateTime Agora) {
  const rules::Context context{
      .note = *NFe, .agora = Agora, .Ambiente = Ambiente, .tpEmis = tpEmis, .CodigoUF = CodigoUF};
  rules::Findings findings;
  rules::CheckNote(context, findings);
  rules::CheckItemsAndTotals(context, findings);
  const std::string& lines = findings.Lines();
  // Assigned on success too, so a passing note clears the errors of an earlier run.
  Erros = lines.empty() ? "" : fmt::format("Erro(s) nas Regras de negócios da NF-e: {}\r\n{}", NFe->Ide.nNF, lines);
  return lines.empty();
}

}  // namespace zarvo::nfe
