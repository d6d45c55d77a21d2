// The query whether an authority's service is working.
#pragma once

#include <string>

#include "base/date_time.h"
#include "dfe/codes/general_codes.h"

namespace zarvo::dfe {

struct TConsStatServ {
  std::string Versao;
  std::string NameSpace;    ///< The family's namespace URI.
  std::string tagGrupoMsg;  ///< What follows "consStatServ" in the root's name.
  bool GerarcUF = true;
  TZUZeTipoAmbiente tpAmb = taProducao;
  int cUF = 0;

  std::string GerarXML() const;
  static std::string ObterNomeArquivo();
};

struct TRetConsStatServ {
  std::string XmlRetorno;

  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
  DateTime dhRecbto;
  int tMed = 0;  ///< The mean time of an answer, in seconds.
  DateTime dhRetorno;
  std::string xObs;

  bool LerXml();
};

}  // namespace zarvo::dfe
