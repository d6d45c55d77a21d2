// The identification of a CT-e, `ide`.
#include "base/text.h"
#include "cte/xml/cte_binder.h"
#include "dfe/validation/municipality.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kTakerRegistration = "Indicador de I.E. do tomador";

/// A number without which the document makes no sense: reading fails when it is missing or is none.
void BindVitalNumber(CTeBinder& x, std::string_view id, std::string_view tag, int& member, FieldSize size,
                     std::string_view description) {
  if (x.Reading()) member = StrToInt(x.Text(tag));
  x.Write(id, tag, member, tcInt, size, kRequired, description);
}

/// Layout 2.00 has no UTC offsets.
void BindLayoutMoment(CTeBinder& x, std::string_view id, std::string_view tag, DateTime& member,
                      std::string_view description) {
  // Layout 2.00 writes "2014-05-10T08:30:00", 19 characters, and later ones add the offset, which
  // makes 25. Reading passes the guard for every layout, and Moment reads with the same tcDatHor
  // as the field below, so both lengths take that path.
  if (x.Since(ve300)) return x.Moment(id, tag, member, kRequired, description);
  x.Field(id, tag, member, tcDatHor, {19, 19}, kRequired, description);
}

/// The element is either "1" or left out.
void BindGlobalised(CTeBinder& x, TIndicador& member) {
  // Assigned in either case: an absent element has no text and gives tiNao, so a tiSim held from
  // before does not survive.
  if (x.Reading()) member = x.Text("indGlobalizado") == "1" ? tiSim : tiNao;
  if (member != tiSim) return;
  x.Write("#020", "indGlobalizado", TIndicadorToStr(member), tcStr, {1, 1}, kRequired, "Indicador de CT-e Globalizado");
}

// The code and the check digit are written as they stand in `ide`. GerarXml has set them from the
// access key before this runs, which keeps them in agreement with the Id of the document.
void BindIssue(CTeBinder& x, TIde& ide) {
  x.Field("#005", "cUF", ide.cUF, tcInt, {2, 2}, kRequired, "Código IBGE da UF").Check(ValidarCodigoUF(ide.cUF));
  x.Field("#006", "cCT", ide.cCT, tcInt, {8, 8}, kRequired, "Código do Documento Fiscal");
  BindVitalNumber(x, "#007", "CFOP", ide.CFOP, {4, 4}, "CFOP");
  x.Field("#008", "natOp", ide.natOp, tcStr, {1, 60}, kRequired, "Descrição da Natureza da Operação");
  // Until lets reading pass in every layout, so presence has to be asked for here; otherwise a
  // document of a later layout, which has no forPag, would be read as if it had one.
  if (x.Reading() ? x.Has("forPag") : x.Until(ve200)) {
    x.Field("#009", "forPag", ide.forPag, StrTotpforPag, {1, 1}, kRequired, "Indicador da forma de pagamento");
  }
  BindVitalNumber(x, "#010", "mod", ide.modelo, {2, 2}, "");
  BindVitalNumber(x, "#011", "serie", ide.serie, {1, 3}, kDocumentSeries);
  x.Field("#012", "nCT", ide.nCT, tcInt, {1, 9}, kRequired, kDocumentNumber);
  BindLayoutMoment(x, "#013", "dhEmi", ide.dhEmi, kIssueDate);
  x.Field("#014", "tpImp", ide.tpImp, StrToTpImp, {1, 1}, kRequired, "Formato de Impressão do Documento Auxiliar");
  x.Field("#015", "tpEmis", ide.tpEmis, StrToTpEmis, {1, 1}, kRequired, "Tipo de Emissão");
  x.Field("#016", "cDV", ide.cDV, tcInt, {1, 1}, kRequired, "Digito Verificador");
  x.Field("#017", "tpAmb", ide.tpAmb, StrToTpAmb, {1, 1}, kRequired, "Identificação do Ambiente");
  x.Field("#018", "tpCTe", ide.tpCTe, StrTotpCTe, {1, 1}, kRequired, "Tipo do Conhecimento");
  if (x.When(x.ModeloDF != moGTVe))
    x.Field("#019", "procEmi", ide.procEmi, StrToprocEmi, {1, 1}, kRequired, "Processo de emissão do DF-e");
  x.Field("#020", "verProc", ide.verProc, tcStr, {1, 20}, kRequired, "Versão do processo de emissão");
  // On reading both guards pass, so indGlobalizado is settled for every form, as tiNao where the
  // element does not exist.
  if (x.Since(ve300) && x.In(moCTe)) BindGlobalised(x, ide.indGlobalizado);
  if (x.Until(ve200)) {
    constexpr std::string_view kDescription = "Chave de acesso do CT-e referenciado";
    x.Key("#021", "refCTE", ide.refCTe, kOptional, kDescription, kDescription);
  }
  x.MunicipalityCode("#022", "cMunEnv", ide.cMunEnv);
  x.Field("#023", "xMunEnv", ide.xMunEnv, tcStr, {2, 60}, kRequired, kMunicipalityName);
  x.State("#024", "UFEnv", ide.UFEnv);
}

/// Where the service begins and ends. A CT-e OS may leave that open, and its values are not checked.
void BindRoute(CTeBinder& x, TIde& ide) {
  // One flag settles both leniencies: the fields become optional and their checks pass without
  // looking at the value. In a CT-e OS a cMunIni of 0 therefore does not reach ValidarMunicipio,
  // while in a plain CT-e it does.
  const bool open = x.ModeloDF == moCTeOS;
  const Occurrence occurrence = RequiredIf(!open);
  x.Field("#028", "cMunIni", ide.cMunIni, tcInt, {7, 7}, occurrence, kIssuingMunicipality)
      .Check(open || ValidarMunicipio(ide.cMunIni));
  x.Field("#029", "xMunIni", ide.xMunIni, tcStr, {2, 60}, occurrence, kMunicipalityName);
  x.Field("#030", "UFIni", ide.UFIni, tcStr, {2, 2}, occurrence, kStateAbbreviation)
      .Check(open || ValidarUF(ide.UFIni));
  x.Field("#031", "cMunFim", ide.cMunFim, tcInt, {7, 7}, occurrence, kIssuingMunicipality)
      .Check(open || ValidarMunicipio(ide.cMunFim));
  x.Field("#032", "xMunFim", ide.xMunFim, tcStr, {2, 60}, occurrence, kMunicipalityName);
  x.Field("#033", "UFFim", ide.UFFim, tcStr, {2, 2}, occurrence, kStateAbbreviation)
      .Check(open || ValidarUF(ide.UFFim));
}

void BindService(CTeBinder& x, TIde& ide) {
  x.Field("#025", "modal", ide.modal, StrToTpModal, {2, 2}, kRequired, "Tipo de Modal");
  x.Field("#026", "tpServ", ide.tpServ, StrToTpServ, {1, 1}, kRequired, "Tipo do Serviço");
  // The indicator has two places in the layout: here for a CT-e OS, and after the pick-up details
  // for a CT-e and a GTV-e. Writing takes one of them according to the form. Reading passes both
  // guards and looks for the same tag into the same member, so the second pass repeats the first.
  if (x.Since(ve300) && x.In(moCTeOS))
    x.Field("#027", "indIEToma", ide.indIEToma, StrToindIEDest, {1, 1}, kRequired, kTakerRegistration);
  // On reading the first branch is taken for every form, since In passes there. The UFIni and
  // UFFim of a simplified CT-e are thus read by BindRoute, and the branch below serves writing
  // alone.
  if (x.In(moCTe, moCTeOS)) {
    BindRoute(x, ide);
  } else if (x.In(moCTeSimp)) {
    x.State("#028", "UFIni", ide.UFIni);
    x.State("#029", "UFFim", ide.UFFim);
  }
  if (x.In(moCTe, moCTeSimp)) {
    // Writing puts the element out unconditionally. Reading comes here for every form, also those
    // without `retira`, so the conversion is tried only when there is text for it.
    if (x.Writing() || !x.Text("retira").empty()) {
      x.Field("#034", "retira", ide.retira, StrToTpRetira, {1, 1}, kRequired, "Recebedor retira na Filial?");
    }
    x.Field("#035", "xDetRetira", ide.xDetRetira, tcStr, {1, 160}, kOptional, "Detalhes da Retirada");
  }
  if (x.Since(ve300) && x.In(moCTe, moGTVe))
    x.Field("#036", "indIEToma", ide.indIEToma, StrToindIEDest, {1, 1}, kRequired, kTakerRegistration);
  if (x.In(moGTVe)) {
    x.Moment("#037", "dhSaidaOrig", ide.dhSaidaOrig, kRequired, kIssueDate);
    x.Moment("#038", "dhChegadaDest", ide.dhChegadaDest, kRequired, kIssueDate);
  }
}

// The name of the group changed with the layout and varies with the form. Writing gives `toma03`
// in layout 2.00, `toma3` in a later CT-e and `toma` in a later GTV-e. Reading looks for the first
// two and falls back on `toma`.
std::string_view PartyTakerTag(const CTeBinder& x) {
  if (x.Reading() ? x.Has("toma03") : x.VersaoDF == ve200) return "toma03";
  return (x.Reading() ? x.Has("toma3") : x.ModeloDF == moCTe) ? "toma3" : "toma";
}

std::string_view OtherTakerTag(const CTeBinder& x) {
  // Here the layout plays no part: a CT-e has `toma4` and a GTV-e `tomaTerceiro`.
  return (x.Reading() ? x.Has("toma4") : x.ModeloDF == moCTe) ? "toma4" : "tomaTerceiro";
}

void BindTaker(CTeBinder& x, TIde& ide) {
  // Decides which of two exclusive groups is written: a third party with its own data, or a
  // reference to a party of the document. A registration or a name in toma4 is what marks the
  // third party; its other fields do not count.
  const bool is_other = !IsBlank(ide.toma4.IE) || !IsBlank(ide.toma4.xNome);
  // On reading the tag is chosen from what the XML has, and the group is entered if it is there,
  // whatever is_other says.
  if (const auto group = x.Group(PartyTakerTag(x), !is_other)) {
    x.Field("#036", "toma", ide.toma03.Toma, StrToTpTomador, {1, 1}, kRequired, "Tomador do Serviço");
  }
  if (const auto group = x.Group(OtherTakerTag(x), is_other)) {
    Bind(x, ide.toma4);
    // So that one field tells who the taker is.
    if (x.Reading()) ide.toma03.Toma = ide.toma4.toma;
  }
}

}  // namespace

// BindIssue has to run first, not only for the order of the elements: it reads tpEmis and the
// other kinds that describe the document. The form then decides which of the later groups are
// written, while reading tries them all.
void Bind(CTeBinder& x, TIde& ide) {
  BindIssue(x, ide);
  BindService(x, ide);
  if (x.In(moCTe, moGTVe)) BindTaker(x, ide);
  if (x.In(moCTeOS)) {
    // Only a CT-e OS writes the states passed on the way.
    for (auto& state : x.List("infPercurso", ide.infPercurso, {"#023", 10})) {
      x.Field("#024", "UFPer", state.UFPer, tcStr, {2, 2}, kRequired, "Sigla da UF do percurso do veículo");
    }
  }
  // The time and reason of the contingency are written for teFSDA alone. Values left in them under
  // another kind of issue stay out of the XML, but reading takes them wherever they occur.
  if (x.When(ide.tpEmis == teFSDA)) {
    BindLayoutMoment(x, "#057", "dhCont", ide.dhCont, "Data e Hora da entrada em contingência");
    x.Field("#058", "xJust", ide.xJust, tcStr, {15, 256}, kRequired, "Justificativa da entrada em contingência");
  }
  // Needs both layout 4.00 and a purchase to which the group applies; in an older layout a filled
  // gCompraGov is left out without an alert.
  if (const auto group = x.Group("gCompraGov", x.Since(ve400) && ide.gCompraGov.Applies())) {
    x.Field("B32", "tpEnteGov", ide.gCompraGov.tpEnteGov, kAnyEnteGov, {1, 1}, kRequired, "Tipo de Ente governamental");
    x.Field("B33", "pRedutor", ide.gCompraGov.pRedutor, tcDe4, {1, 7}, kRequired,
            "Percentual de redução de aliquota em compra governamental");
  }
}

}  // namespace zarvo::cte
