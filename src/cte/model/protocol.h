// The authority's answer to a CT-e. cte/xml/authorised_document.h joins it to the signed document.
#pragma once

#include <string>

#include "base/date_time.h"
#include "cte/model/codes.h"

namespace zarvo::cte {

struct TProcCTe {
  std::string Id;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string chCTe;
  DateTime dhRecbto;
  std::string nProt;
  std::string digVal;
  int cStat = 0;
  std::string xMotivo;
  int cMsg = 0;
  std::string xMsg;

  std::string Versao;    ///< Of the wrapper, such as "4.00".
  std::string XML_CTe;   ///< The signed document.
  std::string XML_prot;  ///< The `protCTe` element.
  std::string PathCTe;
  std::string PathRetConsReciCTe;
  std::string PathRetConsSitCTe;
};

}  // namespace zarvo::cte
