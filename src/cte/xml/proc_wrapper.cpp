/*
 * Builds the processed CT-e and its alerts, taking the key from the document's Id only when the
 * wrapper has no faults.
 */
#include "cte/xml/proc_wrapper.h"

#include "base/text.h"

namespace zarvo::cte {

ProcCTeText GerarXML(TProcCTe& proc) {
  const Wrapper wrapper = BuildWrapper(proc, ProcCTeRules(proc.Versao));
  if (wrapper.faults.empty()) proc.chDFe = RetornarConteudoEntre(proc.XML_DFe, "Id=\"CTe", "\"");
  return {wrapper.xml, WrapperAlerts(wrapper, "CTe", "CTe", "Numero da chave do CTe")};
}

}  // namespace zarvo::cte
