// `nfeProc`: a signed note joined to its protocol, the form in which an authorised note is kept and handed on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/xml/wrapper.h"
#include "nfe/model/codes.h"
#include "nfe/model/protocol.h"

namespace zarvo::nfe {

inline constexpr WrappedKind kWrappedNote[] = {{"nfeProc", "NFe"}};

/// The result views `version`.
constexpr WrapperRules ProcNFeRules(std::string_view version = {}) {
  return {.family = "NFe",
          .uri = kNamespaceNFe,
          .version = version,
          .kinds = kWrappedNote,
          .standalone = true,
          .offset_since = "3.10"};
}

/// Has either the text or the alerts that say why there is none.
struct ProcNFeText {
  explicit operator bool() const { return !xml.empty(); }

  std::string xml;
  std::vector<std::string> ListaDeAlertas;
};

/// Joins `proc`'s two texts; when both are empty, it first fills them from the files that `proc` names.
ProcNFeText GerarXML(TProcNFe& proc);

}  // namespace zarvo::nfe
