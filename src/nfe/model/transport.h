// How the goods travel.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

/// The carrier.
struct TTransporta {
  // One field for either number, a CNPJ or a CPF.
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  std::string xEnder;
  std::string xMun;
  std::string UF;
};

/// The ICMS withheld on the transport service.
struct TretTransp {
  Currency vServ;
  Currency vBCRet;
  Currency pICMSRet;
  Currency vICMSRet;
  std::string CFOP;
  int cMunFG = 0;
};

// Also describes a trailer, through the alias below, so a field added here appears in both
// `veicTransp` and `Reboque`.
struct TveicTransp {
  std::string placa;
  std::string UF;
  std::string RNTC;
};

using TReboqueCollectionItem = TveicTransp;

struct TLacresCollectionItem {
  std::string nLacre;
};

struct TVolCollectionItem {
  int qVol = 0;
  std::string esp;
  std::string marca;
  std::string nVol;
  Currency pesoL;
  Currency pesoB;
  // Seals belong to their own volume, not to the shipment as a whole.
  std::vector<TLacresCollectionItem> Lacres;
};

struct TTransp {
  // A freshly built `TTransp` already names a freight mode, so another one has to be set
  // explicitly.
  TdfeModalidadeFrete modFrete = mfContaEmitente;
  TTransporta Transporta;
  TretTransp retTransp;
  TveicTransp veicTransp;
  std::vector<TVolCollectionItem> Vol;
  std::vector<TReboqueCollectionItem> Reboque;
  std::string vagao;
  std::string balsa;
};

}  // namespace zarvo::nfe
