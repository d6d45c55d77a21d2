// The request that voids a range of note numbers.
#pragma once

#include <string>

#include "dfe/services/messages/voiding.h"

namespace zarvo::nfe {

struct TinutNFe : dfe::TinutDFe {
  /// Also sets `ID`, and reduces `ano` to two digits.
  std::string GerarXML();
};

}  // namespace zarvo::nfe
