// The documents whose cargo each unloading municipality receives. The sections of a document's dangerous goods and
// units carry only its number, which CT-e, NF-e and transported MDF-e count apart: documents of different kinds with
// one number read the same sections, and cannot be written when more than one of them has such entries.
#include "dfe/ini/transport_units.h"
#include "mdfe/ini/sections.h"

namespace zarvo::mdfe {
namespace {

void BindDangerousGoods(ini::Binder& x, std::vector<TPeriCollectionItem>& goods) {
  for (auto& good : x.List("peri", goods, ini::Given("nONU"))) {
    x.Key("nONU", good.nONU);
    x.Key("xNomeAE", good.xNomeAE);
    x.Key("xClaRisco", good.xClaRisco);
    x.Key("grEmb", good.grEmb);
    x.Key("qTotProd", good.qTotProd);
    x.Key("qVolTipo", good.qVolTipo);
  }
}

void BindCTe(ini::Binder& x, std::vector<TinfCTeCollectionItem>& transports) {
  for (auto& cte : x.List("infCTe", transports, ini::Given("chCTe"))) {
    x.Key("chCTe", cte.chCTe);
    x.Key("SegCodBarra", cte.SegCodBarra);
    x.Key("indReentrega", cte.indReentrega);
    x.Key("indPrestacaoParcial", cte.indPrestacaoParcial, StrToTIndicadorEx);
    BindDangerousGoods(x, cte.peri);
    for (auto& note : x.List("infNFePrestParcial", cte.infNFePrestParcial, ini::Given("chNFe"))) {
      x.Key("chNFe", note.chNFe);
    }
    if (const auto section = x.Section("infEntregaParcial", true, ini::SectionExists)) {
      x.Key("qtdTotal", cte.infEntregaParcial.qtdTotal);
      x.Key("qtdParcial", cte.infEntregaParcial.qtdParcial);
    }
    ini::BindTransportUnits(x, cte.infUnidTransp);
  }
}

void BindNFe(ini::Binder& x, std::vector<TinfNFeCollectionItem>& notes) {
  for (auto& note : x.List("infNFe", notes, ini::Given("chNFe"))) {
    x.Key("chNFe", note.chNFe);
    x.Key("SegCodBarra", note.SegCodBarra);
    x.Key("indReentrega", note.indReentrega);
    BindDangerousGoods(x, note.peri);
    ini::BindTransportUnits(x, note.infUnidTransp);
  }
}

void BindMDFe(ini::Binder& x, std::vector<TinfMDFeTranspCollectionItem>& manifests) {
  for (auto& manifest : x.List("infMDFeTransp", manifests, ini::Given("chMDFe"))) {
    x.Key("chMDFe", manifest.chMDFe);
    x.Key("indReentrega", manifest.indReentrega);
    BindDangerousGoods(x, manifest.peri);
    ini::BindTransportUnits(x, manifest.infUnidTransp);
  }
}

}  // namespace

// The paper documents of layout 1.00 have no sections.
void BindUnloading(ini::Binder& x, std::vector<TinfMunDescargaCollectionItem>& places) {
  for (auto& place : x.List("DESC", places, ini::Filled("xMunDescarga"))) {
    x.Key("cMunDescarga", place.cMunDescarga);
    x.Key("xMunDescarga", place.xMunDescarga);
    BindCTe(x, place.infCTe);
    BindNFe(x, place.infNFe);
    BindMDFe(x, place.infMDFeTransp);
  }
}

}  // namespace zarvo::mdfe
