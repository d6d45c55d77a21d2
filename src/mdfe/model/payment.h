// The payment of the freight, as a road manifest and the two payment events declare it.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "mdfe/model/mdfeConversaoMDFe.h"

namespace zarvo::mdfe {

struct TCompCollectionItem {
  TComp tpComp = tcValePedagio;
  double vComp = 0;
  std::string xComp;
};

struct TInfPrazoCollectionItem {
  int nParcela = 0;
  DateTime dVenc;
  double vParcela = 0;
};

/// One of three ways to pay, in falling precedence: `PIX`, `CNPJIPEF`, bank and branch.
struct TinfBanc {
  std::string codBanco;
  std::string codAgencia;
  std::string CNPJIPEF;
  std::string PIX;
};

struct TinfPagCollectionItem {
  std::string xNome;
  std::string CNPJCPF;
  std::string idEstrangeiro;  ///< Takes the place of `CNPJCPF`.
  std::vector<TCompCollectionItem> Comp;
  double vContrato = 0;
  TIndicador indAltoDesemp = tiSim;  ///< Events do not carry it.
  TIndPag indPag = ipVista;
  double vAdiant = 0;
  TIndicador indAntecipaAdiant = tiNao;
  std::vector<TInfPrazoCollectionItem> infPrazo;  ///< Written only with `ipPrazo`.
  TtpAntecip tpAntecip = taNenhum;
  TinfBanc infBanc;
};

}  // namespace zarvo::mdfe
