/*
 * Asks whether an authority's service is running and reads its answer field by field. The request
 * is built from the family's namespace and root suffix, so one type serves several families;
 * reading needs `XmlRetorno` filled first.
 */
#include "dfe/services/messages/status.h"

#include <fmt/core.h>

#include "dfe/services/messages/answer.h"
#include "dfe/xml/binder.h"
#include "platform/clock.h"

namespace zarvo::dfe {

std::string TConsStatServ::GerarXML() const {
  // An empty `tagGrupoMsg` gives plain `consStatServ`. The state's code is written only when
  // `GerarcUF` asks for it, even if it is 0.
  return fmt::format(
      R"(<consStatServ{0} xmlns="{1}" versao="{2}"><tpAmb>{3}</tpAmb>{4}<xServ>STATUS</xServ></consStatServ{0}>)",
      tagGrupoMsg, NameSpace, Versao, TpAmbToStr(tpAmb), GerarcUF ? fmt::format("<cUF>{}</cUF>", cUF) : "");
}

std::string TConsStatServ::ObterNomeArquivo() {
  return FormatDateTime("yyyymmddhhnnss", platform::Now()) + "-ped-sta.xml";
}

bool TRetConsStatServ::LerXml() {
  return ReadAnswer(XmlRetorno, [this](TZUZeXmlNode root) {
    versao = Trim(root.Attribute("versao"));
    xml::Binder x(root);
    x.Read("tpAmb", tpAmb, StrToTipoAmbiente);
    x.Read("verAplic", verAplic);
    x.Read("cStat", cStat, tcInt);
    x.Read("xMotivo", xMotivo);
    x.Read("cUF", cUF, tcInt);
    x.Read("dhRecbto", dhRecbto, tcDatHor);
    x.Read("tMed", tMed, tcInt);
    x.Read("dhRetorno", dhRetorno, tcDatHor);
    x.Read("xObs", xObs);
  });
}

}  // namespace zarvo::dfe
