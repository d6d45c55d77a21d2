/*
 * Asks a state's registry about one taxpayer and reads the registrations it returns. The request
 * carries a single identifier beside the state. The answer is read inside `infCons`: first its own
 * fields, then one item for each `infCad`, with the address where there is one.
 */
#include "dfe/services/messages/registry.h"

#include <fmt/core.h>

#include "dfe/services/messages/answer.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::dfe {
namespace {

/// Some states drop the leading zeros.
std::string ZeroFilled(const std::string& number, std::size_t length) {
  // "191" filled to 14 becomes "00000000000191". An empty number stays empty, so a missing CNPJ is
  // not mistaken for one made of zeros.
  return number.empty() ? "" : ZeroFill(number, length);
}

void Read(xml::Binder& x, TInfCadCollectionItem& item) {
  item.CNPJ = ZeroFilled(x.Text("CNPJ"), 14);
  item.CPF = ZeroFilled(x.Text("CPF"), 11);
  x.Read("IE", item.IE);
  x.Read("UF", item.UF);
  x.Read("cSit", item.cSit, tcInt);
  x.Read("indCredNFe", item.indCredNFe, tcInt);
  x.Read("indCredCTe", item.indCredCTe, tcInt);
  x.Read("xNome", item.xNome);
  x.Read("xFant", item.xFant);
  x.Read("xRegApur", item.xRegApur);
  x.Read("CNAE", item.CNAE, tcInt);
  x.Read("dIniAtiv", item.dIniAtiv, tcDat);
  x.Read("dUltSit", item.dUltSit, tcDat);
  x.Read("dBaixa", item.dBaixa, tcDat);
  x.Read("IEUnica", item.IEUnica);
  x.Read("IEAtual", item.IEAtual);
  // While `group` lives, the binder reads inside `ender`; without that element the address fields
  // keep their defaults.
  if (const auto group = x.Group("ender")) {
    x.Read("xLgr", item.xLgr);
    x.Read("nro", item.nro);
    x.Read("xCpl", item.xCpl);
    x.Read("xBairro", item.xBairro);
    x.Read("cMun", item.cMun, tcInt);
    x.Read("xMun", item.xMun);
    x.Read("CEP", item.CEP);
  }
}

}  // namespace

std::string TConsCad::GerarXML() const {
  const auto element = [](std::string_view tag, std::string_view text) {
    return fmt::format("<{0}>{1}</{0}>", tag, EscapeXml(text));
  };
  // With neither number given, an empty CPF element goes out, unless `IE` replaces it on the next
  // line.
  std::string taxpayer = CNPJ.empty() ? element("CPF", CPF) : element("CNPJ", CNPJ);
  if (!IE.empty()) taxpayer = element("IE", IE);
  return fmt::format(R"(<ConsCad xmlns="http://www.portalfiscal.inf.br/nfe" versao="{}">)"
                     "<infCons><xServ>CONS-CAD</xServ>{}{}</infCons></ConsCad>",
                     Versao, element("UF", UF), taxpayer);
}

bool TRetConsCad::LerXml() {
  return ReadAnswer(XmlRetorno, [this](TZUZeXmlNode root) {
    versao = Trim(root.Attribute("versao"));
    xml::Binder x(root);
    const auto group = x.Group("infCons");
    // Without `infCons` only `versao` has been set; the other fields stay as they were.
    if (!group) return;
    CNPJ = ZeroFilled(x.Text("CNPJ"), 14);
    CPF = ZeroFilled(x.Text("CPF"), 11);
    x.Read("verAplic", verAplic);
    x.Read("cStat", cStat, tcInt);
    x.Read("xMotivo", xMotivo);
    x.Read("UF", UF);
    x.Read("IE", IE);
    x.Read("dhCons", dhCons, tcDatHor);
    x.Read("cUF", cUF, tcInt);
    // For each `infCad` the binder stands on that element, so the same tag names, such as `IE` and
    // `UF`, now fill the item and not the answer.
    for (auto& item : x.List("infCad", InfCad)) Read(x, item);
  });
}

}  // namespace zarvo::dfe
