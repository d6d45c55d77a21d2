// The closing groups of a note: remarks, export, public purchase, sugar cane, farming and the NFC-e supplement.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "nfe/model/codes.h"
#include "nfe/model/item.h"

namespace zarvo::nfe {

using TobsContCollectionItem = TobsItem;
using TobsFiscoCollectionItem = TobsItem;

/// A legal or administrative process that the note relies on.
struct TprocRefCollectionItem {
  std::string nProc;
  TdfeIndicadorProcesso indProc = ipSEFAZ;
  TtpAto tpAto = taNenhum;
};

struct TInfAdic {
  std::string infAdFisco;
  std::string infCpl;
  std::vector<TobsContCollectionItem> obsCont;
  std::vector<TobsFiscoCollectionItem> obsFisco;
  std::vector<TprocRefCollectionItem> procRef;
};

struct TExporta {
  std::string UFembarq;    ///< Below layout 3.10.
  std::string xLocEmbarq;  ///< Below layout 3.10.
  std::string UFSaidaPais;
  std::string xLocExporta;
  std::string xLocDespacho;
};

struct TCompra {
  std::string xNEmp;
  std::string xPed;
  std::string xCont;
};

/// The sugar cane supplied on one day.
struct TForDiaCollectionItem {
  int dia = 0;
  double qtde = 0;
};

struct TDeducCollectionItem {
  std::string xDed;
  Currency vDed;
};

struct Tcana {
  std::string safra;
  std::string ref;
  std::vector<TForDiaCollectionItem> fordia;
  double qTotMes = 0;
  double qTotAnt = 0;
  double qTotGer = 0;
  std::vector<TDeducCollectionItem> deduc;
  Currency vFor;
  Currency vTotDed;
  Currency vLiqFor;
};

/// The prescription of a pesticide.
struct TdefensivoCollectionItem {
  std::string nReceituario;
  std::string CPFRespTec;
};

struct TguiaTransito {
  std::string UFGuia;
  TtpGuia tpGuia = tpgNenhum;
  std::string serieGuia;
  std::string nGuia;
};

struct Tagropecuario {
  std::vector<TdefensivoCollectionItem> defensivo;
  TguiaTransito guiaTransito;
};

struct TinfNFeSupl {
  std::string qrCode;
  std::string urlChave;
};

}  // namespace zarvo::nfe
