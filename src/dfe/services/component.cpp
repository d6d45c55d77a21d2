/*
 * Runs the operations that the families share: they check the documents or events at hand, fill
 * the fields of a service, execute it and pass refusals through `Refuse`. Sending signs,
 * validates, transmits and then prints. Cancelling queries each document for its protocol, makes
 * an event of it and gives that to `EnviarEvento`, where `Complete` fills in what is still blank.
 * The service objects are reused from call to call, so a query's answer is read before the next
 * query is made.
 */
#include "dfe/services/component.h"

#include <utility>

#include <fmt/core.h>

#include "base/run_then.h"
#include "base/text.h"
#include "dfe/services/event_proofs.h"
#include "dfe/services/printer.h"
#include "dfe/services/service_set.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/signature_template.h"
#include "platform/files.h"

namespace zarvo::dfe {

Component::Component(const Family& family, std::unique_ptr<TConfiguracoes> configuration)
    : TZUZeDFe(std::move(configuration)), family_(family) {}

// Clears the printer's pointer to this component, which would otherwise dangle.
Component::~Component() { Link(nullptr); }

void Component::SetStatus(Activity activity) {
  // The new activity is stored before the handler runs, so a handler that asks `Doing()` sees it.
  // Setting the same activity again tells nobody.
  if (std::exchange(activity_, activity) != activity && OnStatusChange) OnStatusChange(*this);
}

// Keeps the link one to one, with both sides agreeing. If A has P1 and B has P2, linking A to P2
// first makes P1 forget A and B forget P2, then joins A and P2. Linking the same printer again
// leaves it linked, and null just unlinks.
void Component::Link(Printer* printer) {
  if (printer_) printer_->component_ = nullptr;
  if (printer && printer->component_) printer->component_->printer_ = nullptr;
  printer_ = printer;
  if (printer) printer->component_ = this;
}

Printer& Component::RequirePrinter(std::string_view message) const {
  if (!printer_) family_.Raise(std::string(message));
  return *printer_;
}

std::string Component::SchemaFileNamed(std::string_view stem, LayoutVersion version) const {
  if (stem.empty() || version == LayoutVersion()) return {};
  return platform::JoinPath(Configuracoes.Arquivos.PathSchemas(), fmt::format("{}_v{}.xsd", stem, version.ToString()));
}

// `GerarException` may raise or return. The false lets callers write `return Refuse(...)` and stop
// either way.
bool Component::Refuse(std::string_view message) const {
  GerarException(message);
  return false;
}

bool Component::Send(std::string_view lot, bool print, bool synchronous, bool zipped, const Shipment& limit) {
  ServiceSet& services = Services();
  // Both are cleared before the checks, so a refused send does not leave the results of an earlier
  // one to be read.
  services.Enviar.Clear();
  services.Retorno.Clear();

  Documents& documents = AllDocuments();
  if (documents.Empty()) return Refuse(family_.texts.nothing_to_send);
  if (documents.Count() > limit.most) return Refuse(limit.TooMany(documents.Count()));
  // The whole collection is signed, then the whole collection is validated. An exception in either
  // round means that nothing is sent.
  documents.Assinar();
  documents.Validar();

  const bool sent = services.Envia(lot, synchronous, zipped);
  // Does not depend on `sent`: documents that were confirmed are printed even when the send as a
  // whole gives false.
  if (print && printer_) PrintConfirmed();
  return sent;
}

void Component::PrintConfirmed() {
  for (Document& document : AllDocuments()) {
    // The guard is inside the loop, so one document's failure is logged and the next is still
    // printed.
    try {
      if (document.Confirmado()) document.Imprimir();
    } catch (const std::exception& failure) {
      // The document is authorised: its caller must get the protocol, whatever the printer does.
      FazerLog(fmt::format("ERRO: {}", failure.what()));
    }
  }
}

bool Component::Consultar(std::string_view AChave, bool AExtrairEventos) {
  SituationQuery& query = Services().Consulta;
  query.ExtrairEventos = AExtrairEventos;
  if (!AChave.empty()) {
    // A key mistyped must not cost the documents loaded.
    query.SetChave(AChave);
    AllDocuments().Clear();
    // The result is not passed on: true says that the query was made, and the answer is read from
    // the service. The loop for loaded documents below does the same.
    query.Executar();
    return true;
  }
  if (AllDocuments().Empty()) return Refuse(family_.texts.nothing_to_query);
  for (const Document& document : AllDocuments()) query.Ask(document.NumID());
  return true;
}

// Works through one document at a time and stops at the first failure. Cancellations sent before
// that are not undone, so false does not mean that none took place.
bool Component::Cancelamento(std::string_view AJustificativa, std::int64_t ALote) {
  if (AllDocuments().Empty()) return Refuse(family_.texts.nothing_to_cancel);

  SituationQuery& query = Services().Consulta;
  for (const Document& document : AllDocuments()) {
    if (!query.Ask(document.NumID())) return Refuse(query.Msg);

    // The events are started anew for each document, so each cancellation goes in a request of its
    // own.
    const EventView event = Events().Restart();
    event.head.CNPJCPF = document.Summary().CNPJCPF;
    event.head.cOrgao = ExtrairUFChaveAcesso(query.Chave());
    event.head.dhEvento = DataHoraTimeZoneModoDeteccao(*this);
    event.head.tpEvento = teCancelamento;
    event.head.chDFe = query.Chave();
    // Belongs to the `Ask` just made for this document. If it is blank, `Complete` tries the
    // document's own protocol and then queries again.
    event.nProt = query.Protocolo;
    event.xJust = AJustificativa;
    if (!EnviarEvento(ALote)) return false;
  }
  return true;
}

bool Component::EnviarEvento(std::int64_t idLote) {
  EventService& service = Services().EnvEvento;
  service.Clear();

  const std::size_t count = Events().Count();
  if (count == 0) return Refuse("ERRO: Nenhum Evento adicionado ao Lote");
  // The limit itself is allowed: if `most` were 20, then 20 events would pass and 21 be refused.
  if (count > family_.events.most) {
    return Refuse(fmt::format("ERRO: Conjunto de Eventos transmitidos (máximo de {}) excedido. Quantidade atual: {}",
                              family_.events.most, count));
  }
  // All events are completed before anything is sent, so one that cannot be completed holds back
  // the whole lot.
  for (std::size_t i = 0; i < count; ++i) {
    if (!Complete(Events().At(i))) return false;
  }
  service.idLote = idLote;
  return service.Executar() || Refuse(service.Msg);
}

// Fills gaps through the view, so the changes reach the event itself. A sequence number of 0
// becomes 1 and values that the caller gave are kept, except the environment, which always comes
// from the configuration.
bool Component::Complete(const EventView& event) {
  if (event.head.nSeqEvento == 0) event.head.nSeqEvento = 1;
  event.head.tpAmb = Configuracoes.WebServices.Ambiente;
  // With no documents loaded there is nothing to fill in from, and the event goes as the caller
  // made it.
  if (AllDocuments().Empty()) return true;

  const std::string key = KeyCharacters(event.head.chDFe);
  // An event without a key is taken to be about the first document. One with a key must have its
  // document loaded, or it is refused.
  const Document* document = key.empty() ? &AllDocuments().At(0) : AllDocuments().Find(key);
  if (!document) return Refuse(fmt::format(fmt::runtime(family_.texts.key_not_loaded), key));
  if (IsBlank(event.head.CNPJCPF)) event.head.CNPJCPF = document->Summary().CNPJCPF;
  if (key.empty()) event.head.chDFe = document->NumID();
  if (event.head.tpEvento != teCancelamento || !IsBlank(event.nProt)) return true;

  // A cancellation without a protocol takes the document's own, and just when that is blank too
  // costs a query. The key was filled in above, so `Ask` has one even if the caller gave none.
  event.nProt = document->Protocol().nProt;
  if (!IsBlank(event.nProt)) return true;
  SituationQuery& query = Services().Consulta;
  if (!query.Ask(event.head.chDFe)) return Refuse(query.Msg);
  event.nProt = query.Protocolo;
  return true;
}

bool Component::Distribute(int cUFAutor, std::string_view CNPJCPF, std::string_view ultNSU, std::string_view NSU,
                           std::string_view key) {
  DistributionService& service = Services().DistribuicaoDFe;
  // Every field is set, empty ones included, so no value of an earlier call can decide this query.
  service.cUFAutor = cUFAutor;
  service.CNPJCPF = CNPJCPF;
  service.ultNSU = ultNSU;
  service.NSU = NSU;
  service.Chave = key;
  return service.Executar() || Refuse(service.Msg);
}

std::string Component::WhyUnsoundSigned(std::string_view root, std::string_view distributed) {
  // An empty result means sound. Event records have a check of their own; any other root is judged
  // as a document, without touching the collection.
  if (root == family_.Named("procEvento")) return WhyUnsoundEvent(*this, distributed);
  return AllDocuments().IsSoundRecord(distributed) ? ""
                                                   : "o documento não é o que um protocolo seu autorizou, nem tem um";
}

void Component::EnviarEmail(const Email& email) {
  SetStatus(Activity::kEmail);
  RunThen([&] { TZUZeDFe::EnviarEmail(email); }, [&] { SetStatus(Activity::kIdle); });
}

void Component::EnviarEmailEvento(Email email) {
  // The first event's result counts as processed when it carries a signature. Otherwise the
  // request text goes out instead, converted to UTF-8.
  const bool processed = Events().Count() > 0 && XmlEstaAssinado(Events().At(0).result.XML);
  email.StreamNFe = processed ? Events().At(0).result.XML : ConverteXMLtoUTF8(Events().Request());
  email.NomeArq = fmt::format("{}-{}.xml", KeyCharacters(Events().At(0).head.Id), family_.Named("procEvento"));
  // Printing comes first, since the path attached next is that of the printed PDF.
  ImprimirEventoPDF();
  email.Anexos.push_back(printer_->ArquivoPDF());
  EnviarEmail(email);
}

}  // namespace zarvo::dfe
