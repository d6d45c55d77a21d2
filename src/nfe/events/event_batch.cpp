/*
 * Builds the request XML for a whole batch or for one event alone, and names the file by event
 * type. Both builders call Start, then Write for each event, then Finish, and Write relies on the
 * Versao and Opcoes of the object. The text ends up in XmlEnvio.
 */
#include <cstddef>

#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "nfe/events/event_xml.h"

namespace zarvo::nfe {
namespace {

constexpr std::size_t kMostEvents = 20;

/// The authority fixes a text of these types with its accents.
bool KeepsAccents(TdfeTpEvento type) { return OneOf(type, teAtorInteressadoNFe, teCancConcFinanceira); }

/// Types of the tax reform whose layout is not defined yet.
bool LacksLayout(TdfeTpEvento type) {
  return OneOf(type, teImporALCZFM, tePerecPerdaRouboFurtoTranspContratFornec, teFornecNaoRealizPagAntec,
               teAceiteDebitoApuracaoNotaCredito, teManifPedTransfCredIBSSucessao, teManifPedTransfCredCBSSucessao);
}

}  // namespace

void TEventoNFe::GerarXml() {
  xml::Binder x(*this, Start("envEvento", kNamespaceNFe));
  x.Attribute("versao", Versao);
  x.Write("#1", "idLote", idLote, tcInt64, {1, 15}, kRequired, "Numero do Lote");
  for (Item& item : x.List("evento", Evento, {.id = "#1", .most = kMostEvents})) {
    x.Element().SetNamespace(kNamespaceNFe);  // Each is signed as a document of its own.
    Write(x.Element(), item.InfEvento, item.signature);
  }
  Finish();
}

std::string TEventoNFe::GerarXmlEvento(TInfEvento& event) {
  Write(Start("evento", kNamespaceNFe), event, {});
  Finish();
  return XmlEnvio;
}

std::string TEventoNFe::ObterNomeArquivo(TdfeTpEvento tpEvento) {
  switch (tpEvento) {
    case teEPECNFe: return NamedByKey("-ped-epec.xml");
    case teComprEntregaNFe: return NamedByKey("-comp-entr.xml");
    case teCancComprEntregaNFe: return NamedByKey("-can-entr.xml");
    case teAtorInteressadoNFe: return NamedByKey("-ator-inter.xml");
    default: return CommonFileName(tpEvento);
  }
}

void TEventoNFe::Write(TZUZeXmlNode evento, TInfEvento& event, const TSignature& signature) {
  // Opcoes belongs to the whole object, so the saved value has to be put back: otherwise one event
  // that keeps its accents would switch their removal off for the events after it.
  const bool as_configured = Opcoes.RetirarAcentos;
  Opcoes.RetirarAcentos = as_configured && !KeepsAccents(event.tpEvento);
  WriteEvent(evento, signature, [&](xml::Binder& x) { Bind(x, event, Versao); });
  Opcoes.RetirarAcentos = as_configured;

  // The removal has to follow WriteEvent, which builds infEvento first. A teImporALCZFM event
  // therefore leaves an evento element without its infEvento.
  if (LacksLayout(event.tpEvento)) evento.Find("infEvento").Remove();
}

}  // namespace zarvo::nfe
