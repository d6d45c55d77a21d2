/*
 * Writes the request that administers an issuer's security codes, and reads the answer to it. The
 * caller fills the request's fields before GerarXML; for the answer it fills XmlRetorno before
 * LerXml, which spreads the text over the other fields.
 */
#include "nfe/services/csc_messages.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/messages/answer.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/xml_text.h"
#include "platform/clock.h"

namespace zarvo::nfe {

std::string TAdmCSCNFCe::GerarXML() const {
  // For any operation but a revocation the whole element is left out, not sent empty. The id goes
  // out with six digits, 1 as 000001.
  const std::string revoked = indOp == ioRevogaCSC
                                  ? fmt::format("<dadosCsc><idCsc>{:06}</idCsc><codigoCsc>{}</codigoCsc></dadosCsc>",
                                                idCsc, EscapeXml(codigoCsc))
                                  : "";
  return fmt::format(R"(<admCscNFCe xmlns="{}" versao="{}">)"
                     "<tpAmb>{}</tpAmb><indOp>{}</indOp><raizCNPJ>{}</raizCNPJ>{}</admCscNFCe>",
                     kNamespaceNFe, EscapeXml(Versao), TpAmbToStr(tpAmb), IndOperacaoToStr(indOp), EscapeXml(raizCNPJ),
                     revoked);
}

std::string TAdmCSCNFCe::ObterNomeArquivo() {
  // The name is only as fine as a second: two calls within the same second give the same name.
  return FormatDateTime("yyyymmddhhnnss", platform::Now()) + "-ped-csc.xml";
}

bool TRetAdmCSCNFCe::LerXml() {
  return ReadAnswer(XmlRetorno, [this](TZUZeXmlNode root) {
    versao = Trim(root.Attribute("versao"));
    xml::Binder x(root);
    x.Read("tpAmb", tpAmb, StrToTpAmb);
    x.Read("indOp", indOp, StrToIndOperacao);
    x.Read("cStat", cStat, tcInt);
    x.Read("xMotivo", xMotivo);
    // An answer may carry several codes; each becomes an entry of its own.
    for (auto& code : x.List("dadosCsc", dadosCsc)) {
      x.Read("idCsc", code.idCsc, tcInt);
      x.Read("codigoCsc", code.codigoCsc);
    }
  });
}

}  // namespace zarvo::nfe
