// What the answers to both queries of the MDF-e begin with.
#pragma once

#include <string>

#include "mdfe/model/mdfeConversaoMDFe.h"

namespace zarvo::mdfe {

struct AnswerHead {
  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
  /// The text to read.
  std::string XmlRetorno;
};

}  // namespace zarvo::mdfe
