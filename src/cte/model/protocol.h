// The authority's answer to a CT-e. cte/xml/proc_wrapper.h joins it to the signed document.
#pragma once

#include <string>

#include "dfe/xml/protocol.h"

namespace zarvo::cte {

/// The protocol of every family, so the element `chCTe` is its `chDFe`.
using TProcCTe = dfe::TProcDFe;

}  // namespace zarvo::cte
