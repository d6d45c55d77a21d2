// The people and places of a note: issuer, recipient, pick-up and delivery.
#pragma once

#include <string>

#include "base/currency.h"
#include "base/date_time.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

struct TEndereco {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  int CEP = 0;
  int cPais = 0;
  std::string xPais;
  std::string fone;
};

using TenderEmit = TEndereco;
using TEnderDest = TEndereco;

struct TEmit {
  std::string CNPJCPF;
  std::string xNome;
  std::string xFant;
  TenderEmit EnderEmit = {.cPais = 1058, .xPais = "BRASIL"};
  std::string IE;
  std::string IEST;
  std::string IM;
  std::string CNAE;
  TdfeCRT CRT = crtRegimeNormal;
};

/// The tax office that issues a note on a taxpayer's behalf.
struct TAvulsa {
  std::string CNPJ;
  std::string xOrgao;
  std::string matr;
  std::string xAgente;
  std::string fone;
  std::string UF;
  std::string nDAR;
  DateTime dEmi;
  Currency vDAR;
  std::string repEmi;
  DateTime dPag;
};

struct TDest {
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string xNome;
  TEnderDest EnderDest = {.cPais = 1058, .xPais = "BRASIL"};
  TindIEDest indIEDest = inContribuinte;
  std::string IE;
  std::string ISUF;
  std::string IM;
  std::string Email;
};

/// A place of pick-up or delivery.
struct TLocal : TEndereco {
  std::string CNPJCPF;
  std::string xNome;
  std::string Email;
  std::string IE;
};

using TRetirada = TLocal;
using TEntrega = TLocal;

/// The platform through which the sale was made.
struct TinfIntermed {
  std::string CNPJ;
  std::string idCadIntTran;
};

}  // namespace zarvo::nfe
