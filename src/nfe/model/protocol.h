// The authority's answer to a note.
#pragma once

#include <string>

#include "dfe/xml/protocol.h"

namespace zarvo::nfe {

/// The access key is `chDFe`, and the signed note `XML_DFe`. nfe/xml/proc_wrapper.h joins note and protocol.
struct TProcNFe : dfe::TProcDFe {
  std::string Versao;  ///< Of `nfeProc`, and of a protocol that is composed from the fields.
};

}  // namespace zarvo::nfe
