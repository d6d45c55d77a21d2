// The complement of a CT-e, with its route, delivery and observations, and the value of the service.
#include "cte/ini/sections.h"
#include "platform/locale.h"

namespace zarvo::cte {
namespace {

/// The time of day alone. Reading raises EConvertError for an empty text or one that is no time; none is midnight.
void BindTime(ini::Binder& x, std::string_view key, DateTime& member) {
  // Writing and reading are split because the text is a time alone, while the member is a full
  // DateTime.
  x.Write(key, platform::TimeToStr(member));
  if (x.Reading()) {
    const std::string text = x.Text(key, "0");
    // A "0" in the text counts like a missing key, since the fallback above is the same "0"; a
    // text such as "08:30" goes through StrToTime.
    member = text == "0" ? DateTime() : platform::StrToTime(text);
  }
}

/// Only the group that the kind names is read or written; the others keep what they hold.
void BindDeliveryDate(ini::Binder& x, TEntrega& delivery) {
  // Must be bound before the switch, which on reading depends on the value just taken. A missing
  // key is converted from "-1", so that it differs from the "0" of a real kind.
  x.Key("TipoData", delivery.TipoData, StrToTpDataPeriodo, "-1");
  switch (delivery.TipoData) {
    // The three groups share the key tpPer but each has its own member. Only one branch runs, so
    // the key occurs once in the section.
    case tdSemData: x.Key("tpPer", delivery.semData.tpPer, StrToTpDataPeriodo, "0"); break;
    case tdNaData:
    case tdAteData:
    case tdApartirData:
      x.Key("tpPer", delivery.comData.tpPer, StrToTpDataPeriodo, "0");
      x.Date("dProg", delivery.comData.dProg);
      break;
    case tdNoPeriodo:
      x.Key("tpPer", delivery.noPeriodo.tpPer, StrToTpDataPeriodo, "0");
      x.Key("dIni", delivery.noPeriodo.dIni);
      x.Key("dFim", delivery.noPeriodo.dFim);
      break;
    case tdNaoInformado: break;
  }
}

// Built like the date above: the kind comes first, then the one group it names. Its keys differ
// from those of the date because both stand in the section compl.
void BindDeliveryTime(ini::Binder& x, TEntrega& delivery) {
  x.Key("TipoHora", delivery.TipoHora, StrToTpHorarioIntervalo, "-1");
  switch (delivery.TipoHora) {
    case thSemHorario: x.Key("tpHor", delivery.semHora.tpHor, StrToTpHorarioIntervalo, "0"); break;
    case thNoHorario:
    case thAteHorario:
    case thApartirHorario:
      x.Key("tpHor", delivery.comHora.tpHor, StrToTpHorarioIntervalo, "0");
      BindTime(x, "hProg", delivery.comHora.hProg);
      break;
    case thNoIntervalo:
      x.Key("tpHor", delivery.noInter.tpHor, StrToTpHorarioIntervalo, "0");
      BindTime(x, "hIni", delivery.noInter.hIni);
      BindTime(x, "hFim", delivery.noInter.hFim);
      break;
    case thNaoInformado: break;
  }
}

void BindObservations(ini::Binder& x, std::string_view name, std::vector<TObsContCollectionItem>& observations) {
  // Either name is accepted on reading, but xCampo is the one written. The same names decide
  // whether an entry is present, so a section that uses Campo counts too.
  constexpr ini::Names kField = ini::Names("Campo", "xCampo").WrittenAs("xCampo");
  for (auto& observation : x.List(name, observations, ini::Filled(kField))) {
    x.Key(kField, observation.xCampo);
    x.Key(ini::Names("Texto", "xTexto").WrittenAs("xTexto"), observation.xTexto);
  }
}

}  // namespace

void BindComplement(ini::Binder& x, TCompl& compl_) {
  if (const auto section = x.Section("compl")) {
    x.Key("xCaracAd", compl_.xCaracAd);
    x.Key("xCaracSer", compl_.xCaracSer);
    x.Key("xEmi", compl_.xEmi);
    x.Key("xOrig", compl_.fluxo.xOrig);
    x.Key("xDest", compl_.fluxo.xDest);
    x.Key("xRota", compl_.fluxo.xRota);
    // Date and time are independent of each other, so a delivery may have a date without a time.
    BindDeliveryDate(x, compl_.Entrega);
    BindDeliveryTime(x, compl_.Entrega);
    x.Key("origCalc", compl_.origCalc);
    x.Key("destCalc", compl_.destCalc);
    x.Key("xObs", compl_.xObs);
  }
  // The lists stand outside the block above because their entries have sections of their own, not
  // keys in compl.
  for (auto& pass : x.List("PASS", compl_.fluxo.pass, ini::Filled("xPass"))) x.Key("xPass", pass.xPass);
  BindObservations(x, "ObsCont", compl_.ObsCont);
  BindObservations(x, "ObsFisco", compl_.ObsFisco);
}

void BindServiceValue(ini::Binder& x, TVPrest& vPrest) {
  // The section is current for as long as this object lives, so it needs a name even though
  // nothing else uses it.
  const auto section = x.Section("vPrest");
  x.Key("vTPrest", vPrest.vTPrest);
  x.Key("vRec", vPrest.vRec);
}

// Separate from the total so that a form can place the components itself; BindCTe binds them after
// the taxes.
void BindComponents(ini::Binder& x, std::vector<TCompCollectionItem>& components) {
  for (auto& component : x.List("Comp", components, ini::Filled("xNome"))) {
    x.Key("xNome", component.xNome);
    x.Key("vComp", component.vComp);
  }
}

}  // namespace zarvo::cte
