// The groups of a simplified CT-e: its legs, with their components, notes and previous documents, and its totals.
#include "cte/ini/sections.h"

namespace zarvo::cte {
namespace {

void BindPreviousDocuments(ini::Binder& x, std::vector<TinfDocAntCollectionItem>& documents) {
  for (auto& document : x.List("infDocAnt", documents, ini::Filled("chCTe"))) {
    x.Key("chCTe", document.chCTe);
    x.Key("tpPrest", document.tpPrest, StrTotpPrest, "1");
    for (auto& note : x.List("infNFeTranspParcial", document.infNFeTranspParcial, ini::Filled("chNFe"))) {
      x.Key("chNFe", note.chNFe);
    }
  }
}

void BindLegs(ini::Binder& x, std::vector<TdetCollectionItem>& legs) {
  for (auto& leg : x.List("det", legs, ini::Filled("cMunIni"))) {
    x.Key("cMunIni", leg.cMunIni);
    x.Key("xMunIni", leg.xMunIni);
    x.Key("cMunFim", leg.cMunFim);
    x.Key("xMunFim", leg.xMunFim);
    x.Key("vPrest", leg.vPrest);
    x.Key("vRec", leg.vRec);
    BindComponents(x, leg.Comp);
    BindCarriedNFe(x, leg.infNFe, /*in_leg=*/true);
    BindPreviousDocuments(x, leg.infdocAnt);
  }
}

}  // namespace

void BindSimplified(ini::Binder& x, TCTe& cte) {
  BindComplement(x, cte.Compl);
  BindIssuer(x, cte.emit);
  BindTaker(x, cte.toma);
  BindCargo(x, cte.infCarga);
  BindLegs(x, cte.det);
  // Every mode that the text gives is read, whatever the document's own.
  BindRoad(x, cte.infModal.rodo);
  BindAir(x, cte.infModal.aereo, cte.infCTe.versao);
  BindWater(x, cte.infModal.aquav);
  BindBilling(x, cte.cobr);
  BindSubstitution(x, cte.infCteSub, cte.infCTe.versao);
  BindTaxes(x, cte.imp, cte.ide.modelo);
  if (const auto section = x.Section("total")) {
    x.Key("vTPrest", cte.total.vTPrest);
    x.Key("vTRec", cte.total.vTRec);
  }
}

}  // namespace zarvo::cte
