// The query for a taxpayer in a state's registry. Every family asks it in the NF-e's namespace.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"

namespace zarvo::dfe {

/// Asks by the first of `IE`, `CNPJ` and `CPF` that is given.
struct TConsCad {
  std::string Versao;
  std::string UF;
  std::string IE;
  std::string CNPJ;
  std::string CPF;

  std::string GerarXML() const;
};

struct TInfCadCollectionItem {
  std::string IE;
  std::string CNPJ;
  std::string CPF;
  std::string UF;
  int cSit = 0;
  int indCredNFe = 0;
  int indCredCTe = 0;
  std::string xNome;
  std::string xFant;
  std::string xRegApur;
  int CNAE = 0;
  DateTime dIniAtiv;
  DateTime dUltSit;
  DateTime dBaixa;
  std::string IEUnica;
  std::string IEAtual;

  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string CEP;
};

struct TRetConsCad {
  std::string XmlRetorno;

  std::string versao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  std::string UF;
  std::string IE;
  std::string CNPJ;
  std::string CPF;
  DateTime dhCons;
  int cUF = 0;
  std::vector<TInfCadCollectionItem> InfCad;

  bool LerXml();
};

}  // namespace zarvo::dfe
