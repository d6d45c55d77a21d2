// The query for an issuer's manifests that are not yet closed, and its answer.
#pragma once

#include <string>
#include <vector>

#include "mdfe/model/mdfeConversaoMDFe.h"

namespace zarvo::mdfe {

struct TConsMDFeNaoEnc {
  std::string Versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  /// Fourteen digits are a CNPJ; any other count goes as a CPF.
  std::string CNPJCPF;

  std::string GerarXML() const;
};

struct TRetInfMDFeCollectionItem {
  std::string chMDFe;
  std::string nProt;
};

struct TRetConsMDFeNaoEnc {
  std::string XmlRetorno;

  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
  std::vector<TRetInfMDFeCollectionItem> InfMDFe;

  /// Reads `XmlRetorno`; false when it is empty or malformed. Never raises.
  bool LerXml();
};

}  // namespace zarvo::mdfe
