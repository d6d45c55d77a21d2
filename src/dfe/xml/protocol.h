// The authority's word on one document.
#pragma once

#include <string>

#include "base/date_time.h"
#include "dfe/codes/general_codes.h"

namespace zarvo::dfe {

struct TProtDFe {
  std::string Id;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string chDFe;
  DateTime dhRecbto;
  std::string nProt;
  std::string digVal;
  int cStat = 0;
  std::string xMotivo;
  int cMsg = 0;
  std::string xMsg;
};

/// A protocol with what it takes to join it to its document; see dfe/xml/wrapper.h.
struct TProcDFe : TProtDFe {
  std::string Versao;    ///< Of the wrapper, and of a protocol that is composed from the fields.
  std::string XML_DFe;   ///< The signed document.
  std::string XML_prot;  ///< The protocol element.

  // Where the two texts come from when both are empty. Without an answer file, the fields above make the protocol.
  std::string PathDFe;
  std::string PathRetConsReciDFe;
  std::string PathRetConsSitDFe;
};

}  // namespace zarvo::dfe
