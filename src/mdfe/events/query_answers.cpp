/*
 * Reads the answers to the two manifest queries. Each LerXml hands ReadAnswer a function that
 * receives the root, fills the common head and then its own list. For the situation query the
 * order counts: `cStat` from the head decides whether the protocol is read, and the root's key
 * must be known before the protocol's key can stand in for it.
 */
#include "base/text.h"
#include "dfe/services/messages/answer.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/protocol_reader.h"
#include "mdfe/events/ZUZeMDFe.RetConsNaoEnc.h"
#include "mdfe/events/ZUZeMDFe.RetConsSit.h"

namespace zarvo::mdfe {
namespace {

constexpr int kAuthorised = 100;
constexpr int kCancelled = 101;
constexpr int kClosed = 132;

void ReadHead(xml::Binder& x, AnswerHead& head) {
  head.versao = Trim(x.Element().Attribute("versao"));
  x.Read("tpAmb", head.tpAmb, StrToTpAmb);
  x.Read("verAplic", head.verAplic);
  x.Read("cStat", head.cStat, tcInt);
  x.Read("xMotivo", head.xMotivo);
  x.Read("cUF", head.cUF, tcInt);
}

void ReadProtocols(TZUZeXmlNode root, TRetConsSitMDFe& answer) {
  const TZUZeXmlNode protMDFe = root.Find("protMDFe");
  if (protMDFe) answer.XMLprotMDFe = protMDFe.OuterXml();
  // ReadProtocol stands left of the && so that the protocol is filled even when the root has
  // already given the key.
  if (ReadProtocol(protMDFe, "MDFe", answer.protMDFe) && answer.chMDFe.empty()) answer.chMDFe = answer.protMDFe.chDFe;

  // The group may hang from the root or from the protocol; the first one found ends the search.
  for (const TZUZeXmlNode holder : {root, protMDFe}) {
    xml::Binder x(holder);
    if (const auto group = x.Group("procInfraSA")) {
      x.Read("nProtDTe", answer.procInfraSA.nProtDTe);
      x.Read("dhProt", answer.procInfraSA.dhProt, tcDatHor);
      return;
    }
  }
}

}  // namespace

bool TRetConsSitMDFe::LerXml() {
  return ReadAnswer(XmlRetorno, [this](TZUZeXmlNode root) {
    xml::Binder x(root);
    ReadHead(x, *this);
    x.Read("chMDFe", chMDFe);
    if (OneOf(cStat, kAuthorised, kCancelled, kClosed)) ReadProtocols(root, *this);
    for (TRetEventoMDFe& event : x.List("procEventoMDFe", procEventoMDFe)) {
      event.XML = event.XmlRetorno = x.Element().OuterXml();
      // The result is ignored on purpose of the list: one unreadable event neither fails the
      // answer nor loses its entry.
      event.LerXml();
    }
  });
}

bool TRetConsMDFeNaoEnc::LerXml() {
  return ReadAnswer(XmlRetorno, [this](TZUZeXmlNode root) {
    xml::Binder x(root);
    ReadHead(x, *this);
    for (auto& manifest : x.List("infMDFe", InfMDFe)) {
      x.Read("chMDFe", manifest.chMDFe);
      x.Read("nProt", manifest.nProt);
    }
  });
}

}  // namespace zarvo::mdfe
