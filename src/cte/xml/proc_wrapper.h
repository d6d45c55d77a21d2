// `cteProc` and its like: a signed CT-e joined to its protocol, the form in which an authorised one is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cte/model/layouts.h"
#include "cte/model/protocol.h"
#include "dfe/xml/wrapper.h"

namespace zarvo::cte {

/// In the order of TModeloCTe.
inline constexpr WrappedKind kWrappedKinds[] = {
    {"cteProc", "CTe"}, {"GTVeProc", "GTVe"}, {"cteOSProc", "CTeOS"}, {"cteSimpProc", "CTeSimp"}};

constexpr const WrappedKind& WrappedKindOf(TModeloCTe form) { return kWrappedKinds[static_cast<int>(form)]; }

/// The result views `version`.
constexpr WrapperRules ProcCTeRules(std::string_view version = {}) {
  return {.family = "CTe",
          .uri = kNamespaceCTe,
          .version = version,
          .kinds = kWrappedKinds,
          .standalone = true,
          .form = ProtocolForm::kWithInfFisco,
          .offset_since = "3.00"};
}

/// Has either the text or the alerts that say why there is none.
struct ProcCTeText {
  explicit operator bool() const { return !xml.empty(); }

  std::string xml;
  std::vector<std::string> ListaDeAlertas;
};

/// Joins `proc`'s two texts; when both are empty, it first fills them from the files that `proc` names.
ProcCTeText GerarXML(TProcCTe& proc);

}  // namespace zarvo::cte
