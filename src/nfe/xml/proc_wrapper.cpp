/*
 * Builds the wrapped note and turns what went wrong into the caller's alerts.
 */
#include "nfe/xml/proc_wrapper.h"

namespace zarvo::nfe {

ProcNFeText GerarXML(TProcNFe& proc) {
  const Wrapper wrapper = BuildWrapper(proc, ProcNFeRules(proc.Versao));
  return {wrapper.xml, WrapperAlerts(wrapper, "NFe", "NFE", "Numero da chave da NFe")};
}

}  // namespace zarvo::nfe
