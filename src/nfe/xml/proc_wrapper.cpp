#include "nfe/xml/proc_wrapper.h"

#include <array>

namespace zarvo::nfe {

WrapperRules ProcNFeRules(std::string_view version) {
  static constexpr std::array kKinds{WrappedKind{"nfeProc", "NFe"}};
  return {.family = "NFe",
          .uri = kNamespaceNFe,
          .version = version,
          .kinds = kKinds,
          .standalone = true,
          .offset_since = "3.10"};
}

ProcNFeText GerarXML(TProcNFe& proc) {
  const Wrapper wrapper = BuildWrapper(proc, ProcNFeRules(proc.Versao));
  return {wrapper.xml, WrapperAlerts(wrapper, "NFe", "NFE", "Numero da chave da NFe")};
}

}  // namespace zarvo::nfe
