/*
 * Writes events as `eventoCTe` documents through Write, after which the finished text stands in
 * XmlEnvio, and picks their file names by event type.
 */
#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "cte/events/event_xml.h"

namespace zarvo::cte {

void TEventoCTe::GerarXml() { Write(First().InfEvento, First().signature); }

std::string TEventoCTe::GerarXmlEvento(TInfEvento& event) {
  Write(event, {});
  return XmlEnvio;
}

std::string TEventoCTe::ObterNomeArquivo(TdfeTpEvento tpEvento) {
  switch (tpEvento) {
    // The delivery proof and its cancellation have two enumerators each, and both of a pair share
    // one suffix.
    case teEPEC: return NamedByKey("-ped-epec.xml");
    case teComprEntrega:
    case teComprEntregaCTe: return NamedByKey("-comp-entr.xml");
    case teCancComprEntrega:
    case teCancComprEntregaCTe: return NamedByKey("-can-entr.xml");
    default: return CommonFileName(tpEvento);
  }
}

void TEventoCTe::Write(TInfEvento& event, const TSignature& signature) {
  WriteEvent(Start("eventoCTe", kNamespaceCTe), signature, [&](xml::Binder& x) { Bind(x, event, Versao); });
  Finish();
}

}  // namespace zarvo::cte
