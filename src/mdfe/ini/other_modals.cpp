// The air, waterway and rail modals. Each is read only as far as its deciding keys are filled; the writer writes them
// whole.
#include "mdfe/ini/sections.h"

namespace zarvo::mdfe {

void BindAir(ini::Binder& x, Taereo& aereo) {
  const auto section = x.Section("aereo");
  x.Key("nac", aereo.nac);
  // ReadWhen stops the reader alone. `nac` must be bound before the test, which looks at the field
  // and not at the text.
  if (!x.ReadWhen(!aereo.nac.empty())) return;
  x.Key("matr", aereo.matr);
  x.Key("nVoo", aereo.nVoo);
  x.Key("cAerEmb", aereo.cAerEmb);
  x.Key("cAerDes", aereo.cAerDes);
  x.Date("dVoo", aereo.dVoo);
}

void BindWater(ini::Binder& x, Taquav& aquav) {
  const auto section = x.Section("aquav");
  x.Key("CNPJAgeNav", aquav.CNPJAgeNav);
  x.Key("irin", aquav.irin);
  // Either key is enough to go on. With both empty the reader skips the rest, including the lists
  // of terminals, vessels and empty units.
  if (!x.ReadWhen(!aquav.CNPJAgeNav.empty() || !aquav.irin.empty())) return;
  x.Key("tpEmb", aquav.tpEmb);
  x.Key("cEmbar", aquav.cEmbar);
  x.Key("xEmbar", aquav.xEmbar);
  // The key in the text is shorter than the field's name; renaming it would lose the value in
  // existing texts.
  x.Key("nViag", aquav.nViagem);
  x.Key("cPrtEmb", aquav.cPrtEmb);
  x.Key("cPrtDest", aquav.cPrtDest);
  x.Key("prtTrans", aquav.prtTrans);
  x.Key("tpNav", aquav.tpNav, StrToTpNavegacao, "0");
  x.Key("MMSI", aquav.MMSI);
  // The width sets how many digits the section number has: one for both terminal lists, as in
  // infTermCarreg1, and two for the vessels, as in infEmbComb01. Changing it would make existing
  // texts unreadable, as reader and writer share it.
  for (auto& terminal : x.List("infTermCarreg", aquav.infTermCarreg, ini::Given("cTermCarreg"), {.width = 1})) {
    x.Key("cTermCarreg", terminal.cTermCarreg);
    x.Key("xTermCarreg", terminal.xTermCarreg);
  }
  for (auto& terminal :
       x.List("infTermDescarreg", aquav.infTermDescarreg, ini::Given("cTermDescarreg"), {.width = 1})) {
    x.Key("cTermDescarreg", terminal.cTermDescarreg);
    x.Key("xTermDescarreg", terminal.xTermDescarreg);
  }
  for (auto& vessel : x.List("infEmbComb", aquav.infEmbComb, ini::Given("cEmbComb"), {.width = 2})) {
    x.Key("cEmbComb", vessel.cEmbComb);
    x.Key("xBalsa", vessel.xBalsa);
  }
  // Both lists of empty units recognise an entry by its identifier, so a type alone does not make
  // one. An entry without a type is read as "1".
  for (auto& unit : x.List("infUnidCargaVazia", aquav.infUnidCargaVazia, ini::Given("idUnidCargaVazia"))) {
    x.Key("idUnidCargaVazia", unit.idUnidCargaVazia);
    x.Key("tpUnidCargaVazia", unit.tpUnidCargaVazia, StrToUnidCarga, "1");
  }
  for (auto& unit : x.List("infUnidTranspVazia", aquav.infUnidTranspVazia, ini::Given("idUnidTranspVazia"))) {
    x.Key("idUnidTranspVazia", unit.idUnidTranspVazia);
    x.Key("tpUnidTranspVazia", unit.tpUnidTranspVazia, StrToUnidTransp, "1");
  }
}

void BindRail(ini::Binder& x, Tferrov& ferrov) {
  const auto section = x.Section("ferrov");
  x.Key("xPref", ferrov.xPref);
  // Without a prefix the reader takes neither the train's data nor its wagons.
  if (!x.ReadWhen(!ferrov.xPref.empty())) return;
  x.Key("dhTrem", ferrov.dhTrem);
  x.Key("xOri", ferrov.xOri);
  x.Key("xDest", ferrov.xDest);
  x.Key("qVag", ferrov.qVag);
  // A wagon is recognised by `serie`; its number or weights alone do not make an entry.
  for (auto& wagon : x.List("vag", ferrov.vag, ini::Given("serie"))) {
    x.Key("serie", wagon.serie);
    x.Key("nVag", wagon.nVag);
    x.Key("nSeq", wagon.nSeq);
    x.Key("TU", wagon.TU);
    x.Key("pesoBC", wagon.pesoBC);
    x.Key("pesoR", wagon.pesoR);
    x.Key("tpVag", wagon.tpVag);
  }
}

}  // namespace zarvo::mdfe
