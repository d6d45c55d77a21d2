// The component of a document family, as far as the three are alike: sending, querying, cancelling, registering events
// and downloading. A family derives its own, which owns the documents, the events and the services, and answers the
// engine's questions about addresses and schemas.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dfe/ZUZeDFe.h"
#include "dfe/services/collection.h"
#include "dfe/services/event_source.h"
#include "dfe/services/family.h"
#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe {

class Printer;
struct ServiceSet;
class TRetConsSitDFe;

/// The operations fail through GerarException; where the log handler treats that, they stop and give false.
class Component : public TZUZeDFe {
 public:
  ~Component() override;

  const Family& Traits() const { return family_; }
  std::string GetNameSpaceURI() const override { return std::string(family_.uri); }

  bool cStatConfirmado(int cStat) const { return kConfirmed.Has(cStat); }
  bool cStatProcessado(int cStat) const { return family_.processed.Has(cStat); }
  bool cStatCancelado(int cStat) const { return family_.cancelled.Has(cStat); }

  Activity Doing() const { return activity_; }
  /// Tells `OnStatusChange` of a change.
  void SetStatus(Activity activity);
  Printer* LinkedPrinter() const { return printer_; }

  // Operations

  /// Queries the documents of the collection or, after emptying it, the given key. What the authority said is in the
  /// service `Consulta`.
  bool Consultar(std::string_view AChave = {}, bool AExtrairEventos = false);
  /// Cancels each document of the collection, with the protocol that a query gives for it.
  bool Cancelamento(std::string_view AJustificativa, std::int64_t ALote = 0);
  /// Completes the events from the documents that are loaded, and sends them.
  bool EnviarEvento(std::int64_t idLote);

  virtual void ImprimirEventoPDF() = 0;
  void EnviarEmail(const Email& email) override;
  /// Attaches the first event, as processed or else as requested, and its PDF.
  void EnviarEmailEvento(Email email);
  /// The request text of the events.
  std::string GravarStream() { return Events().Request(); }

  // What the engine asks of a family

  virtual Documents& AllDocuments() = 0;
  virtual EventSource& Events() = 0;
  virtual ServiceSet& Services() = 0;
  virtual LayoutVersion ConfiguredVersion() const = 0;

  virtual Route RouteOf(const Call& call) const = 0;
  virtual Shipment ShipmentOf(const Call& call) const = 0;
  /// The schema of an event's detail; empty for a type without one.
  virtual std::string EventSchemaFile(TdfeTpEvento type, LayoutVersion version) const = 0;
  /// The schema of a request of events of this type alone, where the authority publishes one besides the general one;
  /// empty otherwise.
  virtual std::string EventRequestSchemaFile(TdfeTpEvento /*type*/, LayoutVersion /*version*/) const { return {}; }
  /// Adds the family's parameters and method to a call that goes through the bridge.
  virtual void PrepareBridge(TZUZeIntegrador& /*bridge*/, const Call& /*call*/) {}

  /// The time of a status answer from `url`, corrected for an authority whose clock is known to be off.
  virtual DateTime StatusTime(std::string_view /*url*/, int /*cUF*/, DateTime dhRecbto) const { return dhRecbto; }

  /// What a situation answer does to the XML of its document.
  enum class Update { kNone, kJoinProtocol, kShowCancellation };
  virtual Update UpdateFor(const TRetConsSitDFe& answer) const = 0;

 protected:
  /// `family` must outlive the component.
  Component(const Family& family, std::unique_ptr<TConfiguracoes> configuration);

  void Link(Printer* printer);
  /// The linked printer; without one, raises the family's exception with `message`.
  Printer& RequirePrinter(std::string_view message) const;
  /// "<stem>_v4.00.xsd" in the schemas folder, whether or not it exists; empty without a stem or a version.
  std::string SchemaFileNamed(std::string_view stem, LayoutVersion version) const;

  /// Signs, validates and sends the documents, then prints those that were confirmed. `limit` says how many may go.
  bool Send(std::string_view lot, bool print, bool synchronous, bool zipped, const Shipment& limit);
  /// The query is the first of `NSU`, `key` and `ultNSU` that is given.
  bool Distribute(int cUFAutor, std::string_view CNPJCPF, std::string_view ultNSU, std::string_view NSU,
                  std::string_view key);
  /// Reports the message and gives false.
  bool Refuse(std::string_view message) const;

  std::string WhyUnsoundSigned(std::string_view root, std::string_view distributed) override;

 private:
  friend class Document;
  friend class Printer;

  bool Complete(const EventView& event);
  void PrintConfirmed();

  const Family& family_;
  Activity activity_ = Activity::kIdle;
  Printer* printer_ = nullptr;
  /// The tree that a document left for its next step: a generation for its signing, or what it signed for its
  /// `Validar`, which take it in place of generating again or of a parse of the same bytes. One a component, so that a
  /// collection of documents holds no more than their texts.
  std::shared_ptr<TZUZeXmlDocument> held_tree_;
};

}  // namespace zarvo::dfe
