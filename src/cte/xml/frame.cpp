// Which groups each form of the CT-e has, and in what order.
#include "base/text.h"
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";
constexpr xml::RespTecLayout kRespTecLayout{"#82", "#083", "#084", "#085", "#086", "#087"};

/// Reading goes by the identification, not by the name of the root.
TModeloCTe FormRead(const TIde& ide) {
  if (ide.tpCTe == tcGTVe) return moGTVe;
  if (OneOf(ide.tpCTe, tcCTeSimp, tcSubstCTeSimpl)) return moCTeSimp;
  return ide.modelo == 57 ? moCTe : moCTeOS;
}

/// What follows the parties in a CT-e and a CT-e OS.
void BindService(CTeBinder& x, TCTe& cte) {
  if (const auto group = x.Group("vPrest")) Bind(x, cte.vPrest);
  if (const auto group = x.Group("imp")) Bind(x, cte.imp);
  if (const auto group = x.Group("infCTeNorm", OneOf(cte.ide.tpCTe, tcNormal, tcSubstituto))) Bind(x, cte.infCTeNorm);
  BindComplementedOrAnnulled(x, cte);
}

void BindForm(CTeBinder& x, TCTe& cte) {
  switch (x.Reading() ? FormRead(cte.ide) : x.ModeloDF) {
    case moCTe:
      BindParty(x, cte.rem);
      BindParty(x, cte.exped);
      BindParty(x, cte.receb);
      BindParty(x, cte.dest);
      BindService(x, cte);
      break;
    case moCTeOS:
      BindParty(x, cte.toma);
      BindService(x, cte);
      break;
    case moGTVe:
      BindParty(x, cte.rem);
      BindParty(x, cte.dest);
      BindGTVeContent(x, cte);
      break;
    case moCTeSimp:
      BindParty(x, cte.toma);
      BindSimplifiedContent(x, cte);
      break;
  }
}

void BindInfCte(CTeBinder& x, TCTe& cte) {
  if (x.Writing()) {
    x.Element().SetAttribute("Id", cte.infCTe.Id);
    x.Element().SetAttribute("versao", cte.infCTe.versao.ToString());
  }
  if (const auto group = x.Group("ide")) Bind(x, cte.ide);
  BindComplement(x, cte.Compl);
  if (const auto group = x.Group("emit")) Bind(x, cte.emit);
  BindForm(x, cte);
  for (auto& reader : x.List("autXML", cte.autXML, {"F01", 10})) x.CNPJCPF("F02", "F03", reader.CNPJCPF);
  if (const auto group = x.Group("infRespTec", x.Since(ve300) && !cte.infRespTec.CNPJ.empty())) {
    xml::Bind(x, cte.infRespTec, kRespTecLayout, x.csrt_proof);
  }
  // Only the CT-e and the simplified CT-e have these, the simplified one from its first layout, 4.00.
  const bool in_form = x.In(moCTe, moCTeSimp);
  xml::Bind(x, cte.infSolicNFF, in_form && x.Since(ve300), /*longest=*/8000);
  xml::Bind(x, cte.infPAA, in_form && x.Since(ve400));
}

void BindQrCode(CTeBinder& x, std::string& text) {
  const std::string section = std::string(kCdataStart).append(text).append(kCdataEnd);
  x.Verbatim("ZX02", "qrCodCTe", WrittenAs(text, section), tcStr, {50, 1000}, kRequired,
             "Texto com o QR-Code impresso no DACTE");
  // Some software escapes the delimiters, which then arrive as text.
  if (x.Reading()) text = ReplaceAll(ReplaceAll(text, kCdataStart, ""), kCdataEnd, "");
}

}  // namespace

void Bind(CTeBinder& x, TCTe& cte) {
  if (const auto group = x.Group("infCte")) BindInfCte(x, cte);
  BindSupplement(x, cte.infCTeSupl);
}

void BindSupplement(CTeBinder& x, TinfCTeSupl& supplement) {
  if (const auto group = x.Group("infCTeSupl", !supplement.qrCodCTe.empty())) BindQrCode(x, supplement.qrCodCTe);
}

}  // namespace zarvo::cte
