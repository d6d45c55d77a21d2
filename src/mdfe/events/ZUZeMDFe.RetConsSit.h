// Reads the answer to the situation query of one manifest, and to its synchronous reception.
#pragma once

#include <string>
#include <vector>

#include "dfe/xml/protocol.h"
#include "mdfe/events/ZUZeMDFe.RetEnvEvento.h"
#include "mdfe/events/answer_head.h"

namespace zarvo::mdfe {

/// The protocol under which the national transport infrastructure service took the manifest.
struct TProcInfraSA {
  std::string nProtDTe;
  DateTime dhProt;
};

struct TRetConsSitMDFe : AnswerHead {
  /// Reads `XmlRetorno`; false when it is empty or malformed. Never raises.
  bool LerXml();

  /// The root's key, else the protocol's.
  std::string chMDFe;
  /// These three are read only for a manifest that is authorised, cancelled or closed, and otherwise stay as they were.
  TProcDFe protMDFe;
  std::string XMLprotMDFe;
  TProcInfraSA procInfraSA;
  /// Each with its own element in `XML`, also one that could not be read.
  std::vector<TRetEventoMDFe> procEventoMDFe;
};

}  // namespace zarvo::mdfe
