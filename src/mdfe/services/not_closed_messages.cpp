/*
 * Writes the query as one line of XML from the environment, the layout version and the issuer's
 * number, and unpacks the text in `XmlRetorno` into the other members of the same struct.
 */
#include "mdfe/services/not_closed_messages.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/messages/answer.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/binder.h"

namespace zarvo::mdfe {

std::string TConsMDFeNaoEnc::GerarXML() const {
  // Reduced to its characters first, since the length of the result picks the element: fourteen go
  // inside `CNPJ`, eleven inside `CPF`.
  const std::string number = CNPJCPFCharacters(CNPJCPF);
  return fmt::format(R"(<consMDFeNaoEnc xmlns="{0}" versao="{1}"><tpAmb>{2}</tpAmb>)"
                     "<xServ>CONSULTAR NÃO ENCERRADOS</xServ><{3}>{4}</{3}></consMDFeNaoEnc>",
                     kNamespaceMDFe, Versao, TpAmbToStr(tpAmb), number.size() == 14 ? "CNPJ" : "CPF", number);
}

bool TRetConsMDFeNaoEnc::LerXml() {
  return ReadAnswer(XmlRetorno, [this](TZUZeXmlNode root) {
    versao = Trim(root.Attribute("versao"));
    xml::Binder x(root);
    x.Read("tpAmb", tpAmb, StrToTpAmb);
    x.Read("verAplic", verAplic);
    x.Read("cStat", cStat, tcInt);
    x.Read("xMotivo", xMotivo);
    x.Read("cUF", cUF, tcInt);
    for (auto& manifest : x.List("infMDFe", InfMDFe)) {
      x.Read("chMDFe", manifest.chMDFe);
      x.Read("nProt", manifest.nProt);
    }
  });
}

}  // namespace zarvo::mdfe
