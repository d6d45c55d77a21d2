/*
 * Turns an answer text into fields in two steps: ReadAnswer hands over the root, and ReadRoot
 * picks a path by its local name. A lone event needs ReadEvent, a batch answer ReadBatch, and the
 * wrapped forms go through both, in that order. All of them fill the same answer object.
 */
#include "base/text.h"
#include "dfe/services/messages/answer.h"
#include "nfe/events/ZUZeNFe.RetEnvEvento.h"
#include "nfe/events/event_xml.h"

namespace zarvo::nfe {
namespace {

bool ReadEvent(TRetEventoNFe& answer, TZUZeXmlNode evento) {
  const TZUZeXmlNode infEvento = evento.Find("infEvento");
  if (!infEvento) return false;
  xml::Binder x(infEvento);
  Bind(x, answer.InfEvento);
  LerSignature(evento.Find("Signature"), answer.signature);
  return true;
}

void ReadBatch(TRetEventoNFe& answer, TZUZeXmlNode batch) {
  xml::Binder x(batch);
  x.Read("idLote", answer.idLote, tcInt64);
  // Guarded so that a batch without tpAmb leaves the value already there.
  if (!x.Text("tpAmb").empty()) x.Read("tpAmb", answer.tpAmb, StrToTpAmb);
  x.Read("verAplic", answer.verAplic);
  x.Read("cOrgao", answer.cOrgao, tcInt);
  x.Read("cStat", answer.cStat, tcInt);
  x.Read("xMotivo", answer.xMotivo);
  for (const TZUZeXmlNode retEvento : batch.FindAll("retEvento")) {
    if (const TZUZeXmlNode result = retEvento.Find("infEvento")) {
      answer.retEvento.push_back(ReadEventResult(result, kNFeEvents));
    }
  }
}

bool ReadRoot(TRetEventoNFe& answer, TZUZeXmlNode root) {
  const std::string_view name = root.LocalName();
  if (name == "evento") return ReadEvent(answer, root);
  if (!OneOf(name, "retEnvEvento", "envEvento", "procEventoNFe", "NFeDFe")) {
    // Another root holds nothing to read but a signature, which is no failure.
    LerSignature(root.Find("Signature"), answer.signature);
    return true;
  }

  // NFeDFe lists its processed events in a group that has their own name.
  const TZUZeXmlNode batch = name == "NFeDFe" ? root.Find("procEventoNFe").Find("procEventoNFe") : root;
  answer.versao = Trim(batch.Attribute("versao"));
  LerSignature(root.Find("Signature"), answer.signature);  // Unless the event has its own.
  // A retEnvEvento carries results and no event of its own, so it skips this check. For the other
  // wrapped roots a missing event stops before ReadBatch, with versao and the signature already
  // read.
  if (name != "retEnvEvento" && !ReadEvent(answer, batch.Find("evento"))) return false;
  ReadBatch(answer, batch);
  return true;
}

}  // namespace

bool TRetEventoNFe::LerXml() {
  // Kept apart from the result of ReadAnswer, so that a text that parses but lacks its event still
  // gives false.
  bool complete = false;
  return ReadAnswer(XmlRetorno, [&](TZUZeXmlNode root) { complete = ReadRoot(*this, root); }) && complete;
}

}  // namespace zarvo::nfe
