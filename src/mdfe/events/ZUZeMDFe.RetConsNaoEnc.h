// Reads the answer to the query of an issuer's manifests that are not yet closed.
#pragma once

#include <string>
#include <vector>

#include "mdfe/events/answer_head.h"

namespace zarvo::mdfe {

struct TRetInfMDFeCollectionItem {
  std::string chMDFe;
  std::string nProt;
};

struct TRetConsMDFeNaoEnc : AnswerHead {
  /// Reads `XmlRetorno`; false when it is empty or malformed. Never raises.
  bool LerXml();

  std::vector<TRetInfMDFeCollectionItem> InfMDFe;
};

}  // namespace zarvo::mdfe
