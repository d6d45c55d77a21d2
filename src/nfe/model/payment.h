// How a note is billed and paid.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

/// The invoice.
struct TFat {
  std::string nFat;
  Currency vOrig;
  Currency vDesc;
  Currency vLiq;
};

/// An instalment.
struct TDupCollectionItem {
  std::string nDup;
  DateTime dVenc;
  Currency vDup;
};

struct TCobr {
  TFat Fat;
  std::vector<TDupCollectionItem> Dup;
};

struct TpagCollectionItem {
  TdfeIndicadorPagamento indPag = ipNenhum;
  TdfeFormaPagamento tPag = fpDinheiro;
  std::string xPag;
  Currency vPag;
  TtpIntegra tpIntegra = tiNaoInformado;
  std::string CNPJ;  ///< Of the card's acquirer.
  TdfeBandeiraCartao tBand = bcNaoInformada;
  std::string cAut;
  DateTime dPag;
  std::string CNPJPag;
  std::string UFPag;
  std::string CNPJReceb;
  std::string idTermPag;
};

/// The payments, and the change given.
struct TpagCollection : std::vector<TpagCollectionItem> {
  Currency vTroco;
};

}  // namespace zarvo::nfe
