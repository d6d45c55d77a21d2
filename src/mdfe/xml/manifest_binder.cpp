/*
 * Describes the children of `infMDFe` once, so that writing and reading run through the same
 * groups, lists and fields. The top-level `Bind` goes through the manifest in order and hands its
 * groups to their own overloads, while `BindModal` picks one of four transport groups by
 * `Ide.modal`. `ide` has to be bound before that, since on reading the modal comes from there. The
 * layout guards go by `infMDFe.versao`, which must be set before binding starts.
 */
#include "mdfe/xml/manifest_binder.h"

#include "base/text.h"
#include "dfe/validation/time_zone.h"

namespace zarvo::mdfe {
namespace {

constexpr xml::RespTecLayout kRespTec{"#311", "#312", "#313", "#314", "#315", "#316"};

/// Reading checks nothing and adjusts nothing.
const TMDFeXmlWriterOptions& ReadingOptions() {
  // Static because the binder keeps `Opcoes` as a reference, which has to stay valid after the
  // constructor returns.
  static const TMDFeXmlWriterOptions options;
  return options;
}

template <typename Modal>
void BindModalGroup(ManifestBinder& x, std::string_view tag, Modal& modal) {
  if (const auto group = x.Group(tag)) Bind(x, modal);
}

void BindModal(ManifestBinder& x, TMDFe& manifest) {
  const TModalMDFe modal = manifest.Ide.modal;
  // Reading passes over this attribute: the fields taken depend on the manifest's own version and
  // modal.
  if (x.Writing()) {
    x.Element().SetAttribute("versaoModal", GetVersaoModalMDFe(DblToVersaoMDFe(manifest.infMDFe.versao), modal));
  }
  switch (modal) {
    case moRodoviario: return BindModalGroup(x, "rodo", manifest.rodo);
    case moAereo: return BindModalGroup(x, "aereo", manifest.aereo);
    case moAquaviario: return BindModalGroup(x, "aquav", manifest.aquav);
    case moFerroviario: return BindModalGroup(x, "ferrov", manifest.ferrov);
  }
}

void BindRemarks(ManifestBinder& x, TinfAdic& remarks) {
  if (const auto group = x.Group("infAdic", !IsBlank(remarks.infAdFisco) || !IsBlank(remarks.infCpl))) {
    x.Field("#308", "infAdFisco", remarks.infAdFisco, tcStr, {1, 2000}, kOptional,
            "Informações adicionais de interesse do Fisco");
    x.Field("#309", "infCpl", remarks.infCpl, tcStr, {1, 5000}, kOptional,
            "Informações complementares de interesse do Contribuinte");
  }
}

}  // namespace

// The manifest is const here and serves the guards. Values are filled in through the reference
// given to `Bind`, so both must be the same object for a guard to see what was just read.
ManifestBinder::ManifestBinder(const TMDFe& manifest, TZUZeXmlNode element)
    : Binder(element), MDFe(manifest), Opcoes(ReadingOptions()) {}

void ManifestBinder::Moment(std::string_view id, std::string_view tag, DateTime& member, std::string_view description) {
  // `In100` also holds on reading, so a date is read through `Field` in either layout. The other
  // branch is for writing 3.00 only: 25 characters such as `2024-05-01T10:00:00-03:00`, against 19
  // without the offset.
  if (In100()) {
    Field(id, tag, member, tcDatHor, {19, 19}, kRequired, description);
  } else {
    Write(id, tag, XmlDateTime(member, MDFe.Ide.cUF), tcStr, {25, 25}, kRequired, description);
  }
}

void ManifestBinder::Seals(std::string_view tag, std::vector<TlacresCollectionItem>& seals, SealIds ids) {
  for (auto& seal : List(tag, seals, {.id = ids.list, .most = kMostItems})) {
    Field(ids.nLacre, "nLacre", seal.nLacre, tcStr, {1, 20}, kRequired, "Número dos Lacres");
  }
}

void Bind(ManifestBinder& x, TMDFe& manifest, const std::optional<xml::CsrtProof>& proof) {
  if (const auto group = x.Group("ide")) Bind(x, manifest.Ide);
  if (const auto group = x.Group("emit")) Bind(x, manifest.emit);
  if (const auto group = x.Group("infModal")) BindModal(x, manifest);
  if (const auto group = x.Group("infDoc")) Bind(x, manifest.infDoc);
  if (x.In300()) {
    for (auto& seg : x.List("seg", manifest.seg, {.id = "#118", .most = kMostItems})) Bind(x, seg);
    if (const auto group = x.Group("prodPred", !manifest.prodPred.xProd.empty())) Bind(x, manifest.prodPred);
  }
  if (const auto group = x.Group("tot")) Bind(x, manifest.tot);
  x.Seals("lacres", manifest.lacres, {"#076", "#060"});
  for (auto& party : x.List("autXML", manifest.autXML, {.id = "#304", .most = 10})) {
    x.CNPJCPF("#305", "#306", party.CNPJCPF);
  }
  BindRemarks(x, manifest.infAdic);
  if (const auto group = x.Group("infRespTec", x.Layout300() && !manifest.infRespTec.CNPJ.empty())) {
    xml::Bind(x, manifest.infRespTec, kRespTec, proof);
  }
  xml::Bind(x, manifest.infSolicNFF, x.Layout300(), /*longest=*/8000);
  xml::Bind(x, manifest.infPAA, x.Layout300());
}

}  // namespace zarvo::mdfe
