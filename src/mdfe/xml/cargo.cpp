// The groups that describe the cargo as a whole: its insurance, predominant product and totals.
#include <fmt/format.h>

#include "base/decimal.h"
#include "mdfe/xml/manifest_binder.h"

namespace zarvo::mdfe {
namespace {

void BindEndorsements(ManifestBinder& x, std::vector<TAverCollectionItem>& endorsements) {
  if (x.Reading()) {
    // The one text that is read untrimmed.
    for (const TZUZeXmlNode element : x.Element().FindAll("nAver")) endorsements.push_back({element.Content()});
    return;
  }
  for (const auto& aver : x.Repeated("nAver", endorsements, {.id = "#", .most = kMostItems})) {
    x.Write("#127", "nAver", aver.nAver, tcStr, {1, 40}, kOptional, "Número da Averbação");
  }
}

/// By what its six decimals write, so that a coordinate that they round away counts as missing.
bool IsGiven(double coordinate) { return RoundTo(coordinate, 6) != 0; }
/// A position takes both coordinates: one alone would be sent beside a zero, a place in the ocean.
bool HasCoordinates(const TinfLocal& place) { return IsGiven(place.latitude) && IsGiven(place.longitude); }
bool IsLocated(const TinfLocal& place) { return place.CEP > 0 || HasCoordinates(place); }

/// The layout takes the places of loading and unloading together, each with its postal code or its coordinates.
void AlertUnlocated(ManifestBinder& x, const TprodPred& product) {
  const bool loading = IsLocated(product.infLocalCarrega);
  const bool unloading = IsLocated(product.infLocalDescarrega);
  if (loading == unloading) return;
  x.Alert("#140", "infLotacao", "Informações da carga lotação",
          fmt::format("Grupo não gerado: falta o CEP ou a latitude e a longitude de <{}>",
                      loading ? "infLocalDescarrega" : "infLocalCarrega"));
}

/// A count of the documents that the manifest does not list is left out as they are, so that the two agree.
void BindCount(ManifestBinder& x, DocumentKind kind, std::string_view id, std::string_view tag, int& count,
               std::string_view description) {
  const std::string unlisted = x.Unlisted(kind);
  if (x.When(unlisted.empty())) {
    x.Field(id, tag, count, tcInt, {1, 4}, kOptional, description);
  } else if (count > 0) {
    x.Alert(id, tag, description, "Valor não gerado: " + unlisted);
  }
}

void BindPlace(ManifestBinder& x, TinfLocal& place) {
  if (x.When(place.CEP > 0)) x.Field("#141", "CEP", place.CEP, tcInt, {8, 8}, kRequired, "CEP");
  if (x.When(place.CEP <= 0 && HasCoordinates(place))) {
    x.Field("#142", "latitude", place.latitude, tcDe6, {1, 10}, kRequired, "Latitude");
    x.Field("#143", "longitude", place.longitude, tcDe6, {1, 11}, kRequired, "Longitude");
  }
}

}  // namespace

void Bind(ManifestBinder& x, TSegCollectionItem& seg) {
  if (const auto group = x.Group("infResp")) {
    x.Field("#120", "respSeg", seg.respSeg, StrToRspSeguroMDFe, {1, 1}, kRequired, "Responsável pelo Seguro");
    if (x.When(seg.respSeg == rsTomadorServico)) x.CNPJCPF("#121", "#122", seg.CNPJCPF, kOptional);
  }
  // Only those who carry their own cargo need not name an insurer.
  const bool has_insurer = x.MDFe.Ide.tpEmit != teTranspCargaPropria || (!seg.xSeg.empty() && !seg.CNPJ.empty());
  if (const auto group = x.Group("infSeg", has_insurer)) {
    x.Field("#130", "xSeg", seg.xSeg, tcStr, {1, 30}, kRequired, "Nome da Seguradora");
    x.CNPJCPF("#131", "#132", seg.CNPJ);
  }
  x.Field("#126", "nApol", seg.nApol, tcStr, {1, 20}, kOptional, "Número da Apólice");
  BindEndorsements(x, seg.aver);
}

void Bind(ManifestBinder& x, TprodPred& product) {
  x.Field("#136", "tpCarga", product.tpCarga, StrToTCarga, {2, 2}, kRequired, "Tipo de Carga");
  x.Field("#137", "xProd", product.xProd, tcStr, {1, 120}, kRequired, "Descrição do Produto ou Serviço");
  x.Field("#138", "cEAN", product.cEAN, tcStr, {0, 14}, kOptional, "Código de Barra do Item");
  x.Field("#139", "NCM", product.NCM, tcStr, {2, 8}, kOptional, "Código NCM");
  const bool located = IsLocated(product.infLocalCarrega) && IsLocated(product.infLocalDescarrega);
  AlertUnlocated(x, product);
  if (const auto full_load = x.Group("infLotacao", located)) {
    if (const auto group = x.Group("infLocalCarrega")) BindPlace(x, product.infLocalCarrega);
    if (const auto group = x.Group("infLocalDescarrega")) BindPlace(x, product.infLocalDescarrega);
  }
}

void Bind(ManifestBinder& x, Ttot& tot) {
  using enum DocumentKind;
  BindCount(x, kCTe, "#069", "qCTe", tot.qCTe, "Quantidade total de CTe relacionados no Manifesto");
  BindCount(x, kCT, "#070", "qCT", tot.qCT, "Quantidade total de CT relacionados no Manifesto");
  BindCount(x, kNFe, "#071", "qNFe", tot.qNFe, "Quantidade total de NFe relacionados no Manifesto");
  BindCount(x, kNF, "#072", "qNF", tot.qNF, "Quantidade total de NF relacionados no Manifesto");
  BindCount(x, kMDFe, "#073", "qMDFe", tot.qMDFe, "Quantidade total de MDFe relacionados no Manifesto");
  x.Field("#074", "vCarga", tot.vCarga, tcDe2, {1, 15}, kRequired, "Valor do documento");
  x.Field("#075", "cUnid", tot.cUnid, StrToUnidMed, {2, 2}, kRequired, "Código da unidade de medida");
  x.Field("#076", "qCarga", tot.qCarga, tcDe4, {1, 15}, kRequired,
          "Peso Bruto Total da Carga / Mercadoria Transportada");
}

}  // namespace zarvo::mdfe
