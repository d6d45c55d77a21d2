#include "dfe/events/event_answer.h"

#include "base/text.h"
#include "dfe/services/messages/answer.h"

namespace zarvo::dfe {
namespace {

void ReadEvent(EventAnswer& answer, TZUZeXmlNode event, const std::function<void(xml::Binder&)>& read_event) {
  if (const TZUZeXmlNode infEvento = event.Find("infEvento")) {
    xml::Binder x(infEvento);
    read_event(x);
  }
  LerSignature(event.Find("Signature"), answer.signature);
}

void ReadResults(EventAnswer& answer, TZUZeXmlNode results, const EventFamily& family) {
  for (const TZUZeXmlNode infEvento : results.FindAll("infEvento")) {
    const TRetInfEvento& result = answer.retEvento.emplace_back(ReadEventResult(infEvento, family));
    answer.tpAmb = result.tpAmb;
    answer.verAplic = result.verAplic;
    answer.cOrgao = result.cOrgao;
    answer.cStat = result.cStat;
    answer.xMotivo = result.xMotivo;
  }
}

bool ReadRoot(EventAnswer& answer, TZUZeXmlNode root, const EventFamily& family,
              const std::function<void(xml::Binder&)>& read_event) {
  const std::string name(family.name);
  // A situation answer wraps each processed event once more, as the published schema has it.
  const std::string processed = "procEvento" + name;
  while (root.LocalName() == processed && root.Find(processed)) root = root.Find(processed);
  if (OneOf(root.LocalName(), "evento" + name, "evento")) {
    ReadEvent(answer, root, read_event);
    return true;
  }
  // Another root holds nothing to read, which is no failure.
  if (!OneOf(root.LocalName(), "retEvento" + name, processed)) return true;

  answer.versao = Trim(root.Attribute("versao"));
  TZUZeXmlNode results = root;
  if (root.LocalName().starts_with("proc")) {
    TZUZeXmlNode event = root.Find("evento" + name);
    if (!event) event = root.Find("evento");
    if (!event) return false;
    ReadEvent(answer, event, read_event);
    results = root.Find("retEvento" + name);
  }
  ReadResults(answer, results, family);
  return true;
}

}  // namespace

TRetInfEvento ReadEventResult(TZUZeXmlNode infEvento, const EventFamily& family) {
  // The result element whole: the authority may sign its result, after the `infEvento`.
  TRetInfEvento result{.Id = Trim(infEvento.Attribute("Id")), .XML = infEvento.Parent().OuterXml()};
  xml::Binder x(infEvento);
  x.Read("tpAmb", result.tpAmb, StrToTpAmb);
  x.Read("verAplic", result.verAplic);
  x.Read("cOrgao", result.cOrgao, tcInt);
  x.Read("cStat", result.cStat, tcInt);
  x.Read("xMotivo", result.xMotivo);
  x.Read(family.KeyTag(), result.chDFe);
  x.Read("tpEvento", result.tpEvento, family.StrToTpEvento);
  x.Read("xEvento", result.xEvento);
  x.Read("nSeqEvento", result.nSeqEvento, tcInt);
  x.Read("CNPJDest", result.CNPJDest);
  if (result.CNPJDest.empty()) x.Read("CPFDest", result.CNPJDest);
  x.Read("emailDest", result.emailDest);
  x.Read("cOrgaoAutor", result.cOrgaoAutor, tcInt);
  x.Read("dhRegEvento", result.dhRegEvento, tcDatHor);
  x.Read("nProt", result.nProt);
  for (std::string& key : x.Repeated("chNFePend", result.chNFePend)) x.Read("chNFePend", key);
  return result;
}

bool ReadSingleEventAnswer(EventAnswer& answer, const EventFamily& family,
                           const std::function<void(xml::Binder&)>& read_event) {
  bool known = false;
  return ReadAnswer(answer.XmlRetorno,
                    [&](TZUZeXmlNode root) { known = ReadRoot(answer, root, family, read_event); }) &&
         known;
}

}  // namespace zarvo::dfe
