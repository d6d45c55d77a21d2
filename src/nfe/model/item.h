// An item line of a note.
#pragma once

#include <string>

#include "base/currency.h"
#include "nfe/model/product.h"
#include "nfe/model/taxes.h"

namespace zarvo::nfe {

/// A named remark, for the taxpayer or for the tax office.
struct TobsItem {
  std::string xCampo;
  std::string xTexto;
};

/// An item of another document that this one refers to.
struct TDFeReferenciado {
  std::string chaveAcesso;
  int nItem = 0;
};

struct TDetCollectionItem {
  TProd Prod;
  TImposto Imposto;
  Currency pDevol;
  Currency vIPIDevol;
  std::string infAdProd;
  TobsItem obsCont;
  TobsItem obsFisco;
  Currency vItem;
  TDFeReferenciado DFeReferenciado;
};

}  // namespace zarvo::nfe
