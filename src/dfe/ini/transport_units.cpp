/*
 * Binds transport units, the cargo units inside them and the seals of both, as nested lists. The
 * inner lists are bound within the loop body, while the binder is still at the unit that they
 * belong to.
 */
#include "dfe/ini/transport_units.h"

namespace zarvo::dfe::ini {
namespace {

void BindSeals(Binder& x, std::string_view name, std::vector<TLacreCollectionItem>& seals) {
  for (auto& seal : x.List(name, seals, Filled("nLacre"))) x.Key("nLacre", seal.nLacre);
}

}  // namespace

void BindCargoUnits(Binder& x, std::vector<TinfUnidCargaCollectionItem>& units, const ListRule& rule) {
  for (auto& unit : x.List("infUnidCarga", units, Filled("idUnidCarga"), rule)) {
    // Only idUnidCarga opens an item, so a unit without a type is still read, with code "1".
    x.Key("tpUnidCarga", unit.tpUnidCarga, StrToUnidCarga, "1");
    x.Key("idUnidCarga", unit.idUnidCarga);
    x.Key("qtdRat", unit.qtdRat);
    BindSeals(x, "lacUnidCarga", unit.lacUnidCarga);
  }
}

void BindTransportUnits(Binder& x, std::vector<TinfUnidTranspCollectionItem>& units, const ListRule& rule) {
  for (auto& unit : x.List("infUnidTransp", units, Filled("idUnidTransp"), rule)) {
    x.Key("tpUnidTransp", unit.tpUnidTransp, StrToUnidTransp, "1");
    x.Key("idUnidTransp", unit.idUnidTransp);
    x.Key("qtdRat", unit.qtdRat);
    BindSeals(x, "lacUnidTransp", unit.lacUnidTransp);
    // The caller's rule is not handed down: inner cargo units follow the default one.
    BindCargoUnits(x, unit.infUnidCarga);
  }
}

}  // namespace zarvo::dfe::ini
