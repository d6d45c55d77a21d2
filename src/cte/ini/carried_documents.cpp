// The invoices and other documents whose goods a CT-e carries, with the units in which they travel. The unit sections
// carry only the document's number, so documents of different kinds with one number share them.
#include "cte/ini/sections.h"
#include "dfe/ini/transport_units.h"

namespace zarvo::cte {
namespace {

/// Of documents of another kind with the same number, the first written keeps its units.
constexpr ini::ListRule kSharedUnits = {.clash = ini::Clash::kSkip};

void BindUnits(ini::Binder& x, TCarriedDocument& document) {
  ini::BindCargoUnits(x, document.infUnidCarga, kSharedUnits);
  ini::BindTransportUnits(x, document.infUnidTransp, kSharedUnits);
}

}  // namespace

void BindCarriedNF(ini::Binder& x, std::vector<TInfNFCollectionItem>& notes) {
  for (auto& note : x.List("infNF", notes, ini::Filled("mod"))) {
    x.Key("nRoma", note.nRoma);
    x.Key("nPed", note.nPed);
    x.Key("mod", note.modelo, StrToModeloNFEX, "01");
    x.Key("serie", note.serie);
    x.Key("nDoc", note.nDoc);
    x.Date("dEmi", note.dEmi);
    x.Key("vBC", note.vBC);
    x.Key("vICMS", note.vICMS);
    x.Key("vBCST", note.vBCST);
    x.Key("vST", note.vST);
    x.Key("vProd", note.vProd);
    x.Key("vNF", note.vNF);
    x.Key("nCFOP", note.nCFOP);
    x.Key("nPeso", note.nPeso);
    x.Key("PIN", note.PIN);
    x.Date("dPrev", note.dPrev);
    BindUnits(x, note);
  }
}

void BindCarriedNFe(ini::Binder& x, std::vector<TInfNFeCollectionItem>& notes, bool in_leg) {
  const ini::Presence present = in_leg ? ini::Filled({"chave", "chNFe"}) : ini::Filled("chave");
  for (auto& note : x.List("infNFe", notes, present)) {
    x.Key("chave", note.chave);
    if (x.Reading() && note.chave.empty()) x.Key("chNFe", note.chave);
    x.Key("PIN", note.PIN);
    x.Date("dPrev", note.dPrev);
    if (in_leg) {
      ini::BindTransportUnits(x, note.infUnidTransp);
      ini::BindCargoUnits(x, note.infUnidCarga);
    } else {
      BindUnits(x, note);
    }
  }
}

void BindCarriedOthers(ini::Binder& x, std::vector<TInfOutrosCollectionItem>& others) {
  for (auto& other : x.List("infOutros", others, ini::Filled("tpDoc"))) {
    x.Key("tpDoc", other.tpDoc, StrToTpDocumento, "01");
    x.Key("descOutros", other.descOutros);
    x.Key("nDoc", other.nDoc);
    x.Date("dEmi", other.dEmi);
    x.Key("vDocFisc", other.vDocFisc);
    x.Date("dPrev", other.dPrev);
    BindUnits(x, other);
  }
}

}  // namespace zarvo::cte
