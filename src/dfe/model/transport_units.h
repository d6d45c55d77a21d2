// The units in which the goods of a CT-e or an MDF-e travel, and their seals.
#pragma once

#include <string>
#include <vector>

#include "dfe/codes/transport.h"

namespace zarvo::dfe {

/// A seal.
struct TLacreCollectionItem {
  std::string nLacre;
};

/// A container, pallet or the like.
struct TinfUnidCargaCollectionItem {
  TdfeUnidCarga tpUnidCarga = ucContainer;
  std::string idUnidCarga;
  std::vector<TLacreCollectionItem> lacUnidCarga;
  double qtdRat = 0;  ///< The quantity apportioned to this unit.
};

/// A vehicle, vessel or wagon.
struct TinfUnidTranspCollectionItem {
  TdfeUnidTransp tpUnidTransp = utRodoTracao;
  std::string idUnidTransp;
  std::vector<TLacreCollectionItem> lacUnidTransp;
  std::vector<TinfUnidCargaCollectionItem> infUnidCarga;
  double qtdRat = 0;  ///< The quantity apportioned to this unit.
};

}  // namespace zarvo::dfe
