// The air, waterway and rail modals.
#include "base/text.h"
#include "mdfe/xml/manifest_binder.h"

namespace zarvo::mdfe {
namespace {

// Loading terminals come before unloading ones, in two separate lists of up to five entries. Their
// tags and alert IDs differ, so the loops can't share one description as they stand.
void BindTerminals(ManifestBinder& x, Taquav& aquav) {
  for (auto& terminal : x.List("infTermCarreg", aquav.infTermCarreg, {.id = "#12", .most = 5})) {
    x.Field("#13", "cTermCarreg", terminal.cTermCarreg, tcStr, {1, 8}, kRequired, "Código do Terminal de Carregamento");
    x.Field("#14", "xTermCarreg", terminal.xTermCarreg, tcStr, {1, 60}, kRequired, "Nome do Terminal de Carregamento");
  }
  for (auto& terminal : x.List("infTermDescarreg", aquav.infTermDescarreg, {.id = "#15", .most = 5})) {
    x.Field("#16", "cTermDescarreg", terminal.cTermDescarreg, tcStr, {1, 8}, kRequired,
            "Código do Terminal de Descarregamento");
    x.Field("#17", "xTermDescarreg", terminal.xTermDescarreg, tcStr, {1, 60}, kRequired,
            "Nome do Terminal de Descarregamento");
  }
}

// Empty cargo units belong to both layouts, empty transport units to 3.00 alone. That is why the
// guard stands between the two lists and not around the call.
void BindEmptyUnits(ManifestBinder& x, Taquav& aquav) {
  for (auto& unit : x.List("infUnidCargaVazia", aquav.infUnidCargaVazia, {.id = "#20", .most = kMostItems})) {
    x.Field("#21", "idUnidCargaVazia", unit.idUnidCargaVazia, tcStr, {1, 20}, kRequired,
            "Identificação da Unidade de Carga");
    x.Field("#22", "tpUnidCargaVazia", unit.tpUnidCargaVazia, StrToUnidCarga, {1, 1}, kRequired,
            "Tipo de Unidade de Carga");
  }
  // Writing ends here in any layout but 3.00. On reading `In300` holds whatever the version, so
  // the second list is taken from an older document as well.
  if (!x.In300()) return;
  for (auto& unit : x.List("infUnidTranspVazia", aquav.infUnidTranspVazia, {.id = "#23", .most = kMostItems})) {
    x.Field("#24", "idUnidTranspVazia", unit.idUnidTranspVazia, tcStr, {1, 20}, kRequired,
            "Identificação da Unidade de Transporte");
    x.Field("#25", "tpUnidTranspVazia", unit.tpUnidTranspVazia, StrToUnidTransp, {1, 1}, kRequired,
            "Tipo de Unidade de Transporte");
  }
}

void BindWagon(ManifestBinder& x, TvagCollectionItem& vag) {
  // `From300` alone would be false while an older document is read. `When` keeps reading open and
  // limits writing only.
  if (x.When(x.From300())) {
    x.Field("#09", "pesoBC", vag.pesoBC, tcDe3, {1, 7}, kRequired, "****");
    x.Field("#10", "pesoR", vag.pesoR, tcDe3, {1, 7}, kRequired, "****");
    x.Field("#11", "tpVag", vag.tpVag, tcStr, {3, 3}, kOptional, "****");
  }
  x.Field("#12", "serie", vag.serie, tcStr, {3, 3}, kRequired, "Número de série");
  x.Field("#13", "nVag", vag.nVag, tcInt, {1, 8}, kRequired, "Número de Identificação do vagão");
  x.Field("#14", "nSeq", vag.nSeq, tcInt, {1, 3}, kOptional, "Sequência do vagão na composição");
  x.Field("#15", "TU", vag.TU, tcDe3, {1, 7}, kRequired, "Tonelada Útil");
}

}  // namespace

// No layout guard is needed, as the same six fields go into both layouts. The flight's date is the
// only optional one, a plain date of ten characters such as `2024-05-01`.
void Bind(ManifestBinder& x, Taereo& aereo) {
  x.Field("#02", "nac", aereo.nac, tcStr, {1, 4}, kRequired, "Marca da Nacionalidade da Aeronave");
  x.Field("#03", "matr", aereo.matr, tcStr, {1, 6}, kRequired, "Marca da Matricula da Aeronave");
  x.Field("#04", "nVoo", aereo.nVoo, tcStr, {5, 9}, kRequired, "Número do Vôo");
  x.Field("#05", "cAerEmb", aereo.cAerEmb, tcStr, {3, 4}, kRequired, "Aeródromo de Embarque");
  x.Field("#06", "cAerDes", aereo.cAerDes, tcStr, {3, 4}, kRequired, "Aeródromo de Destino");
  x.Field("#07", "dVoo", aereo.dVoo, tcDat, {10, 10}, kOptional, "Data do Vôo");
}

// One sequence serves both layouts: fields that belong to one of them are guarded where they
// stand, so the order of the calls is the order of the elements. Moving a call moves its element
// in the XML.
void Bind(ManifestBinder& x, Taquav& aquav) {
  // This guard and the next exclude each other on writing, so a document gets either the agency's
  // CNPJ or the `irin`. On reading both calls run.
  if (x.In100())
    x.Field("#02", "CNPJAgeNav", aquav.CNPJAgeNav, tcStr, {14, 14}, kRequired, "CNPJ da Agência de Navegação");
  if (x.In300())
    x.Field("#03", "irin", aquav.irin, tcStr, {1, 10}, kRequired, "Irin do navio sempre deverá ser informado");
  x.Field("#04", "tpEmb", aquav.tpEmb, tcStr, {2, 2}, kRequired, "Tipo de Embarcação");
  x.Field("#05", "cEmbar", aquav.cEmbar, tcStr, {1, 10}, kRequired, "Código da Embarcação");
  x.Field("#06", "xEmbar", aquav.xEmbar, tcStr, {1, 60}, kRequired, "Nome da Embarcação");
  // The element's name is shorter than the member's; the tag must stay `nViag` even if the member
  // is renamed.
  x.Field("#07", "nViag", aquav.nViagem, tcStr, {1, 10}, kRequired, "Número da Viagem");
  x.Field("#08", "cPrtEmb", aquav.cPrtEmb, tcStr, {1, 5}, kRequired, "Código do Porto de Embarque");
  x.Field("#09", "cPrtDest", aquav.cPrtDest, tcStr, {1, 5}, kRequired, "Código do Porto de Destino");
  if (x.In300()) {
    x.Field("#10", "prtTrans", aquav.prtTrans, tcStr, {1, 60}, kOptional, "Porto de Transbordo");
    x.Field("#11", "tpNav", aquav.tpNav, StrToTpNavegacao, {1, 1}, kOptional, "Tipo de Navegação");
  }
  BindTerminals(x, aquav);
  // The limit of thirty vessels and the vessel's code share the alert ID `#18`, so the ID alone
  // does not tell which of the two an alert is about.
  for (auto& vessel : x.List("infEmbComb", aquav.infEmbComb, {.id = "#18", .most = 30})) {
    x.Field("#18", "cEmbComb", vessel.cEmbComb, tcStr, {1, 10}, kRequired, "Código da Embarcação do comboio");
    // The guard is inside the loop because the list itself belongs to both layouts; a 1.00
    // document carries just the code of each vessel.
    if (x.In300()) x.Field("#19", "xBalsa", vessel.xBalsa, tcStr, {1, 60}, kRequired, "Identificador da Balsa");
  }
  BindEmptyUnits(x, aquav);
  // Comes last, after the lists, though it describes the vessel. The length rule alone would
  // accept `36712345A`, which has nine characters; the check also wants the trimmed text to be a
  // number. A blank value passes, since the field is optional.
  x.Field("#11", "MMSI", aquav.MMSI, tcStr, {9, 9}, kOptional, "Maritime Mobile Service Identify")
      .Check(IsBlank(aquav.MMSI) || StrIsNumber(Trimmed(aquav.MMSI)));
}

// The train's own data stand in the group `trem`, while the wagons follow beside it as a list of
// their own.
void Bind(ManifestBinder& x, Tferrov& ferrov) {
  if (const auto group = x.Group("trem")) {
    x.Field("#03", "xPref", ferrov.xPref, tcStr, {1, 10}, kRequired, "Prefixo do Trem");
    // `Moment` treats its field as required, so a train without a release date has to skip the
    // call on writing. Reading makes the call regardless, as the member is still empty then.
    if (x.When(ferrov.dhTrem.HasDate()))
      x.Moment("#04", "dhTrem", ferrov.dhTrem, "Data e Hora de liberação do Trem na origem");
    x.Field("#05", "xOri", ferrov.xOri, tcStr, {1, 3}, kRequired, "Origem do Trem");
    x.Field("#06", "xDest", ferrov.xDest, tcStr, {1, 3}, kRequired, "Destino do Trem");
    // Bound as the caller set it and not counted from `vag`, so whoever adds or removes a wagon
    // has to update it too.
    x.Field("#07", "qVag", ferrov.qVag, tcInt, {1, 3}, kRequired, "Quantidade de vagões carregados");
  }
  for (auto& vag : x.List("vag", ferrov.vag, {.id = "#08", .most = kMostItems})) BindWagon(x, vag);
}

}  // namespace zarvo::mdfe
