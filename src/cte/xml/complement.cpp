// The free complement of a CT-e, `compl`: route, scheduled delivery and observations.
#include "base/text.h"
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kPeriodKind = "Tipo de data/período programado para entrega";
constexpr std::string_view kTimeKind = "Tipo de hora para entrega";

// One entry in `pass` is enough, even if its xPass is blank.
bool HasFlow(const TFluxo& flow) {
  return !IsBlank(flow.xOrig) || !IsBlank(flow.xDest) || !IsBlank(flow.xRota) || !flow.pass.empty();
}

// Both kinds are needed: a delivery with TipoData set and TipoHora left at thNaoInformado counts
// as none, and the whole `Entrega` group is left out.
bool HasDelivery(const TEntrega& delivery) {
  return delivery.TipoData != tdNaoInformado && delivery.TipoHora != thNaoInformado;
}

/// Whether anything is filled that the form writes.
bool HasContent(const TCompl& complement, TModeloCTe form) {
  // These conditions have to match what BindComplement writes for the form. A field written there
  // but not counted here is lost when it is the only one filled, and one counted here but not
  // written there gives an empty `compl`. For example, a simplified CT-e with nothing but xEmi
  // filled yields false, since that form does not write xEmi.
  const bool calculation = !IsBlank(complement.origCalc) || !IsBlank(complement.destCalc);
  return !IsBlank(complement.xCaracAd) || !IsBlank(complement.xCaracSer) || !IsBlank(complement.xObs) ||
         !complement.ObsCont.empty() || !complement.ObsFisco.empty() ||
         (form != moCTeSimp && !IsBlank(complement.xEmi)) || (form != moGTVe && HasFlow(complement.fluxo)) ||
         (form == moCTe && (calculation || HasDelivery(complement.Entrega)));
}

void BindFlow(CTeBinder& x, TFluxo& flow) {
  x.Field("#064", "xOrig", flow.xOrig, tcStr, {1, 60}, kOptional, "Sigla ou código interno de Origem");
  for (auto& passage : x.List("pass", flow.pass, {"#065", 990})) {
    x.Field("#066", "xPass", passage.xPass, tcStr, {1, 15}, kRequired, "Sigla ou código interno da Passagem");
  }
  x.Field("#067", "xDest", flow.xDest, tcStr, {1, 60}, kOptional, "Sigla ou código interno do Destino");
  x.Field("#068", "xRota", flow.xRota, tcStr, {1, 10}, kOptional, "Código da Rota de Entrega");
}

// When writing, TipoData selects at most one of the three groups. When reading, the direction is
// reversed: the group that is found sets TipoData, which BindComplement has reset beforehand.
void BindDeliveryDate(CTeBinder& x, TEntrega& delivery) {
  if (const auto group = x.Group("semData", delivery.TipoData == tdSemData)) {
    if (x.Reading()) delivery.TipoData = tdSemData;
    x.Field("#071", "tpPer", delivery.semData.tpPer, StrToTpDataPeriodo, {1, 1}, kRequired, kPeriodKind);
  }
  if (const auto group = x.Group("comData", OneOf(delivery.TipoData, tdNaData, tdAteData, tdApartirData))) {
    // The element name does not tell a delivery on, until or from a date apart, so TipoData
    // becomes tdNaData for all three. The exact kind stays in comData.tpPer, and that is the value
    // written out again.
    if (x.Reading()) delivery.TipoData = tdNaData;
    x.Field("#073", "tpPer", delivery.comData.tpPer, StrToTpDataPeriodo, {1, 1}, kRequired, kPeriodKind);
    x.Date("#074", "dProg", delivery.comData.dProg, kRequired, "Data programada");
  }
  if (const auto group = x.Group("noPeriodo", delivery.TipoData == tdNoPeriodo)) {
    if (x.Reading()) delivery.TipoData = tdNoPeriodo;
    x.Field("#076", "tpPer", delivery.noPeriodo.tpPer, StrToTpDataPeriodo, {1, 1}, kRequired, kPeriodKind);
    x.Date("#077", "dIni", delivery.noPeriodo.dIni, kRequired, "Data inicial");
    x.Date("#078", "dFim", delivery.noPeriodo.dFim, kRequired, "Data final");
  }
}

/// Written as text, because midnight is a time like any other here.
void BindTime(CTeBinder& x, std::string_view id, std::string_view tag, DateTime& member, std::string_view description) {
  x.Read(tag, member, tcHor);
  // A time of zero gives "00:00:00", whose eight characters fit the size {8, 8}, so the required
  // element counts as filled.
  x.Write(id, tag, FormatDateTime("hh:nn:ss", member), tcStr, {8, 8}, kRequired, description);
}

// Works as BindDeliveryDate does, with TipoHora as the selector. The two choices are independent:
// a delivery without a date may still have a time, as `semData` beside `comHora`.
void BindDeliveryTime(CTeBinder& x, TEntrega& delivery) {
  if (const auto group = x.Group("semHora", delivery.TipoHora == thSemHorario)) {
    if (x.Reading()) delivery.TipoHora = thSemHorario;
    x.Field("#080", "tpHor", delivery.semHora.tpHor, StrToTpHorarioIntervalo, {1, 1}, kRequired, kTimeKind);
  }
  if (const auto group = x.Group("comHora", OneOf(delivery.TipoHora, thNoHorario, thAteHorario, thApartirHorario))) {
    // As with the dates, `comHora` serves three kinds; thNoHorario stands for all of them and
    // comHora.tpHor keeps the exact one.
    if (x.Reading()) delivery.TipoHora = thNoHorario;
    x.Field("#082", "tpHor", delivery.comHora.tpHor, StrToTpHorarioIntervalo, {1, 1}, kRequired, kTimeKind);
    BindTime(x, "#083", "hProg", delivery.comHora.hProg, "Hora programada");
  }
  if (const auto group = x.Group("noInter", delivery.TipoHora == thNoIntervalo)) {
    if (x.Reading()) delivery.TipoHora = thNoIntervalo;
    x.Field("#085", "tpHor", delivery.noInter.tpHor, StrToTpHorarioIntervalo, {1, 1}, kRequired, kTimeKind);
    BindTime(x, "#086", "hIni", delivery.noInter.hIni, "Hora inicial");
    BindTime(x, "#087", "hFim", delivery.noInter.hFim, "Hora final");
  }
}

// Serves both lists, which differ in tag and description alone.
void BindObservations(CTeBinder& x, std::string_view tag, std::vector<TObsContCollectionItem>& observations,
                      std::string_view description) {
  for (auto& observation : x.List(tag, observations, {"F01", 10, description})) {
    x.Attribute("xCampo", observation.xCampo);
    // xCampo is an attribute and goes through no Field with a size, so its length is checked here,
    // without the spaces around it. A name of 20 characters passes, one of 21 gives kTamanhoMaior,
    // and one of nothing but spaces has length 0 and gives kNenhumValorInformado.
    const std::size_t length = Length(Trim(observation.xCampo));
    if (length == 0 || length > 20) {
      x.Alert("ZO5", "xCampo", "Identificação do Campo", length == 0 ? kNenhumValorInformado : kTamanhoMaior);
    }
    x.Field("Z06", "xTexto", observation.xTexto, tcStr, {1, 160}, kRequired, "Conteúdo do Campo");
  }
}

}  // namespace

void BindComplement(CTeBinder& x, TCompl& complement) {
  // Has to come before the group is entered: with no `compl` in the XML the function returns
  // early, and the kinds must be cleared in that case too.
  if (x.Reading()) {
    // A new document has a delivery without date or time, which the one being read must not gain.
    complement.Entrega.TipoData = tdNaoInformado;
    complement.Entrega.TipoHora = thNaoInformado;
  }
  // The order of the calls below is the order of the elements in the XML, so a new field belongs
  // at its place in the layout.
  const auto present = x.Group("compl", HasContent(complement, x.ModeloDF));
  if (!present) return;

  x.Field("#060", "xCaracAd", complement.xCaracAd, tcStr, {1, 15}, kOptional, "Caracteristica adicional do transporte");
  x.Field("#061", "xCaracSer", complement.xCaracSer, tcStr, {1, 30}, kOptional, "Caracteristica adicional do serviço");
  // The guard is a When and not a plain condition, so that reading passes it whatever ModeloDF
  // holds.
  if (x.When(x.ModeloDF != moCTeSimp))
    x.Field("#062", "xEmi", complement.xEmi, tcStr, {1, 20}, kOptional, "Funcionário emissor do CTe");
  if (const auto group = x.Group("fluxo", x.ModeloDF != moGTVe && HasFlow(complement.fluxo)))
    BindFlow(x, complement.fluxo);
  if (x.In(moCTe)) {
    // Entered for writing only if both kinds are set, so that a date group and a time group go out
    // together.
    if (const auto group = x.Group("Entrega", HasDelivery(complement.Entrega))) {
      BindDeliveryDate(x, complement.Entrega);
      BindDeliveryTime(x, complement.Entrega);
    }
    x.Field("#063", "origCalc", complement.origCalc, tcStr, {2, 40}, kOptional,
            "Município origem para efeito de cálculo do frete");
    x.Field("#064", "destCalc", complement.destCalc, tcStr, {2, 40}, kOptional,
            "Município destino para efeito de cálculo do frete");
  }
  // Only the number shown in alerts depends on the form: the fields before it that belong to the
  // plain CT-e shift it from #063 to #065. The element itself is the same in all forms.
  x.Field(x.In(moCTe) ? "#065" : "#063", "xObs", complement.xObs, tcStr, {1, 2000}, kOptional, "Observações Gerais");
  BindObservations(x, "ObsCont", complement.ObsCont, "Observações de interesse do Contribuite");
  BindObservations(x, "ObsFisco", complement.ObsFisco, "Observações de interesse do Fisco");
}

}  // namespace zarvo::cte
