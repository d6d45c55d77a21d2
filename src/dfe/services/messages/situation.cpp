/*
 * Asks for the situation of one document by its key, and reads the answer with its protocol,
 * old-style cancellation and events. Field values come from the parsed tree, while the protocol
 * and the events are also cut out of `XmlRetorno` itself, to keep them as they were received. The
 * family supplies the tag names and decides which statuses carry a protocol.
 */
#include "dfe/services/messages/situation.h"

#include <fmt/core.h>

#include "dfe/services/messages/answer.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/protocol_reader.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::dfe {
namespace {

constexpr StatusSet kWithCancellation{101, 151, 155};

void ReadCancellation(TZUZeXmlNode infCanc, TRetCancDFe& cancellation, const std::string& key_tag) {
  if (!infCanc) return;
  xml::Binder x(infCanc);
  // The version stands on the element around `infCanc`, not on `infCanc` itself.
  cancellation.versao = infCanc.Parent().Attribute("versao");
  x.Read("tpAmb", cancellation.tpAmb, StrToTpAmb);
  x.Read("verAplic", cancellation.verAplic);
  x.Read("cStat", cancellation.cStat);
  x.Read("xMotivo", cancellation.xMotivo);
  x.Read("cUF", cancellation.cUF);
  x.Read(key_tag, cancellation.chDFe);
  x.Read("dhRecbto", cancellation.dhRecbto, tcDatHor);
  x.Read("nProt", cancellation.nProt);
}

void ReadInfraSA(xml::Binder& x, TProcInfraSA& protocol) {
  if (const auto group = x.Group("procInfraSA")) {
    x.Read("nProtDTe", protocol.nProtDTe);
    x.Read("dhProt", protocol.dhProt, tcDatHor);
  }
}

/// The CT-e and MDF-e schemas put a second element of the same name around the protocol and around each event.
ElementText Innermost(ElementText element, std::string_view name) {
  // With a `protCTe` inside a `protCTe` this gives the inner one; a single `protNFe` has none
  // inside and is returned itself.
  return FindElement(element.content, name).value_or(element);
}

}  // namespace

std::string TConsSitDFe::GerarXML() const {
  return fmt::format(
      R"(<consSit{0} xmlns="{1}" versao="{2}"><tpAmb>{3}</tpAmb><xServ>CONSULTAR</xServ><ch{0}>{4}</ch{0}></consSit{0}>)",
      family.name, family.uri, EscapeXml(Versao), TpAmbToStr(tpAmb), EscapeXml(chDFe));
}

std::string TConsSitDFe::ObterNomeArquivo() const { return KeyCharacters(chDFe) + "-ped-sit.xml"; }

bool TRetConsSitDFe::LerXml() {
  return ReadAnswer(XmlRetorno, [&](TZUZeXmlNode root) {
    // For the family "NFe" these are `chNFe`, `protNFe` and `procEventoNFe`.
    const std::string key_tag = family_->Named("ch");
    const std::string protocol_tag = family_->Named("prot");
    const std::string event_tag = family_->Named("procEvento");

    xml::Binder x(root);
    x.Attribute("versao", versao);
    x.Read("tpAmb", tpAmb, StrToTpAmb);
    x.Read("verAplic", verAplic);
    x.Read("cStat", cStat);
    x.Read("xMotivo", xMotivo);
    x.Read("cUF", cUF);
    x.Read("dhRecbto", dhRecbto, tcDatHor);
    x.Read(key_tag, chDFe);
    x.Read("nRec", nRec);

    if (const auto outer = x.Group(protocol_tag); outer && (family_->with_protocol.Has(cStat) || kDenied.Has(cStat))) {
      // Steps into the nested element if there is one; otherwise the binder stays on the outer. It
      // must live until the reads below are done.
      const auto inner = x.Group(protocol_tag);
      ReadProtocol(x.Element(), family_->name, protDFe);
      ReadInfraSA(x, procInfraSA);
      if (const auto element = FindElement(XmlRetorno, protocol_tag)) {
        const ElementText own = Innermost(*element, protocol_tag);
        protDFe.XML_prot = ProtocolText(own, family_->uri);
      }
    }
    // Must follow the protocol, whose key fills the gap.
    if (chDFe.empty()) chDFe = protDFe.chDFe;
    // The group may also stand directly under the root; if it is absent there, what was read
    // inside the protocol stays.
    ReadInfraSA(x, procInfraSA);

    // Emptied first, so a status without a cancellation does not keep one from an earlier reading.
    retCancDFe = {};
    if (kWithCancellation.Has(cStat)) ReadCancellation(root.FindDescendant("infCanc"), retCancDFe, key_tag);

    // Without this, a second reading would add its events to those of the first.
    procEventoDFe.clear();
    for (const ElementText& event : FindElements(XmlRetorno, event_tag)) {
      procEventoDFe.push_back(WithNamespace(Innermost(event, event_tag), family_->uri));
    }
  });
}

}  // namespace zarvo::dfe
