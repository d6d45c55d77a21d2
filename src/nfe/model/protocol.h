// The authority's answer to a note.
#pragma once

#include <string>

#include "base/date_time.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

struct TProcNFe {
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string chNFe;
  DateTime dhRecbto;
  std::string nProt;
  std::string digVal;
  int cStat = 0;
  std::string xMotivo;
  int cMsg = 0;
  std::string xMsg;

  std::string Versao;
  std::string XML_NFe;   ///< The signed note.
  std::string XML_prot;  ///< The `protNFe` element.
  std::string PathNFe;
  std::string PathRetConsReciNFe;
  std::string PathRetConsSitNFe;
};

}  // namespace zarvo::nfe
