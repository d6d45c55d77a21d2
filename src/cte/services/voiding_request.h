// The request that voids a range of CT-e numbers.
#pragma once

#include "dfe/services/messages/voiding.h"
#include "dfe/xml/text_generator.h"

namespace zarvo::cte {

struct TinutCTe : dfe::TinutDFe {
  /// Writes into `Gerador`; true when there is no alert. Also sets `ID`, and reduces `ano` to two digits.
  bool GerarXML();

  dfe::TGerador Gerador;
};

}  // namespace zarvo::cte
