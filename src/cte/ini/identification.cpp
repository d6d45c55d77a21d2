// What identifies a CT-e, and the taker that it names by its role.
#include "cte/ini/sections.h"
#include "platform/locale.h"

namespace zarvo::cte {
namespace {

// Binds what a CT-e says of itself between INI text and the TIde record, with the same calls
// serving reading and writing. BindIdentification keeps [ide] open while the helpers handle
// emission, route and government purchase in turn. Emission comes first, as it handles tpCTe and
// modelo, which later steps test. The taker's role has a section of its own, opened once [ide] is
// closed.
constexpr int kGTVeModel = 64;
constexpr int kCTeOSModel = 67;

void BindEmission(ini::Binder& x, TIde& ide, const IniDefaults& defaults) {
  x.Key("cCT", ide.cCT);
  x.Key("CFOP", ide.CFOP);
  x.Key("natOp", ide.natOp);
  x.Key("forPag", ide.forPag, StrTotpforPag, "0");
  x.Key("mod", ide.modelo, 57);
  x.Key("serie", ide.serie, 1);
  x.Key("nCT", ide.nCT);
  x.Key("dhEmi", ide.dhEmi);
  x.Key("tpImp", ide.tpImp, StrToTpImp, "1");
  x.Key("tpEmis", ide.tpEmis, StrToTpEmis, defaults.tpEmis);
  x.Key("tpAmb", ide.tpAmb, StrToTpAmb, defaults.tpAmb);
  x.Key("procEmi", ide.procEmi, StrToprocEmi, "0");
  x.Key("verProc", ide.verProc, "ZUZeCTe");
  x.Key("dhCont", ide.dhCont);
  x.Key("xJust", ide.xJust);
  x.Key("tpCTe", ide.tpCTe, StrTotpCTe, "0");
}

void BindRoute(ini::Binder& x, TIde& ide) {
  // Both simplified types leave the municipalities of start and end unwritten, but still write
  // UFIni and UFFim.
  const bool simplified = OneOf(ide.tpCTe, tcCTeSimp, tcSubstCTeSimpl);
  x.Key("refCTe", ide.refCTe);
  x.Key("cMunEnv", ide.cMunEnv);
  x.Key("xMunEnv", ide.xMunEnv);
  x.Key("UFEnv", ide.UFEnv);
  x.Key("modal", ide.modal, StrToTpModal, "01");
  x.Key("tpServ", ide.tpServ, StrToTpServ, "0");
  if (x.When(!simplified)) {
    x.Key("cMunIni", ide.cMunIni);
    x.Key("xMunIni", ide.xMunIni);
  }
  x.Key("UFIni", ide.UFIni);
  if (x.When(!simplified)) {
    x.Key("cMunFim", ide.cMunFim);
    x.Key("xMunFim", ide.xMunFim);
  }
  x.Key("UFFim", ide.UFFim);
  x.Key("retira", ide.retira, StrToTpRetira, "0");
  // A blank text leaves the member alone on reading.
  if (x.ReadWhen(!x.Text("xDetRetira").empty())) x.Key("xDetRetira", ide.xDetRetira);
  if (x.When(!simplified)) {
    x.Key("indGlobalizado", ide.indGlobalizado, StrToTIndicador, "0");
    x.Key("indIEToma", ide.indIEToma, StrToindIEDest, "1");
  }
}

void BindPurchase(ini::Binder& x, TgCompraGovReduzido& purchase) {
  // Read ahead of the rest because it decides whether the group counts; on writing the member is
  // already known, and its key follows tpEnteGov.
  if (x.Reading()) x.Key("pRedutor", purchase.pRedutor);
  // With a reduction of 0 the group is passed over in both directions, tpEnteGov included.
  if (purchase.pRedutor <= 0) return;
  x.Key("tpEnteGov", purchase.tpEnteGov, StrTotpEnteGov);
  x.Write("pRedutor", platform::FloatToStr(purchase.pRedutor));
}

}  // namespace

void BindIdentification(ini::Binder& x, TCTe& cte, const IniDefaults& defaults) {
  TIde& ide = cte.ide;
  if (const auto section = x.Section("ide")) {
    BindEmission(x, ide, defaults);
    BindRoute(x, ide);
    x.Write("cUF", std::to_string(ide.cUF));  // Read after the issuer's section, whose state stands in for it.
    if (x.When(ide.modelo == kGTVeModel)) {
      x.Key("dhSaidaOrig", ide.dhSaidaOrig);
      x.Key("dhChegadaDest", ide.dhChegadaDest);
    }
    BindPurchase(x, ide.gCompraGov);
  }
  // A CT-e OS gets no [toma3]: BindTaker handles its taker in [toma].
  if (const auto section = x.Section("toma3", ide.modelo != kCTeOSModel)) {
    x.Key("toma", ide.toma03.Toma, StrToTpTomador, "0");
  }
}

}  // namespace zarvo::cte
