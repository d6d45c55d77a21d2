// The authority's answer to a note.
#pragma once

#include <string>

#include "dfe/xml/protocol.h"

namespace zarvo::nfe {

/// The access key is `chDFe`, and the signed note `XML_DFe`. nfe/xml/proc_wrapper.h joins note and protocol.
using TProcNFe = dfe::TProcDFe;

}  // namespace zarvo::nfe
