// A batch of events that writes its own request. A family derives from it and adds `GerarXml`, `ObterNomeArquivo` and
// its INI loader.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "dfe/events/event_answer.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlWriter.h"
#include "dfe/xml/declaration.h"

namespace zarvo::dfe {

/// What a batch holds besides its events.
struct EventRequest {
  TZUZeXmlWriterOptions Opcoes;
  std::int64_t idLote = 0;
  /// The layout version of the request.
  std::string Versao;
  /// The request of the last generation, on one line.
  std::string XmlEnvio;
};

/// The part of a batch that does not depend on the family's detail. Copying leaves the tree and the alerts behind.
class EventWriter : public EventRequest, public TZUZeXmlWriter {
 public:
  EventWriter() : TZUZeXmlWriter(&Opcoes) {}
  EventWriter(const EventWriter& other) : EventRequest(other), TZUZeXmlWriter(&Opcoes) {}
  EventWriter& operator=(const EventWriter& other);

 protected:
  /// Fills an event's element: its version, the `infEvento` that `write_event` describes, and the signature if any.
  void WriteEvent(TZUZeXmlNode event, const TSignature& signature,
                  const std::function<void(xml::Binder&)>& write_event);
  /// Ends a generation by taking `XmlEnvio` from the document.
  void Finish();

  [[noreturn]] static void RaiseEmptyBatch();
  /// For `ObterNomeArquivo`, when the type has no file name.
  [[noreturn]] static void RaiseUnnamedType();
};

template <typename Event>
struct EventItem {
  Event InfEvento;
  TSignature signature;
  TRetInfEvento RetInfEvento;
  /// The text that the event was read from.
  std::string XML;
};

/// `Answer` is the family's EventAnswer, through which stored events are loaded.
template <typename Answer>
class EventBatch : public EventWriter {
 public:
  using Item = EventItem<decltype(Answer::InfEvento)>;

  /// Appends the event of an event, processed-event or answer text, with its signature and first result; a text of
  /// another root gives an empty event. False, and nothing appended, when the text cannot be read.
  bool LerXMLFromString(std::string_view text) {
    Answer answer;
    answer.XmlRetorno = text;
    if (!answer.LerXml()) return false;

    Item item{
        .InfEvento = std::move(answer.InfEvento), .signature = std::move(answer.signature), .XML = std::string(text)};
    item.InfEvento.cOrgao = item.InfEvento.Orgao();
    if (!answer.retEvento.empty()) item.RetInfEvento = std::move(answer.retEvento.front());
    Evento.push_back(std::move(item));
    return true;
  }

  /// Raises when the file cannot be opened.
  bool LerXML(std::string_view path) { return LerXMLFromString(ReadXmlFile(path)); }

  std::deque<Item> Evento;

 protected:
  /// Raises EventoException when there is none.
  Item& First() {
    if (Evento.empty()) RaiseEmptyBatch();
    return Evento.front();
  }

  /// The request file of the types that NF-e and CT-e name alike; raises for every other type.
  std::string CommonFileName(TdfeTpEvento type) {
    switch (type) {
      case teCCe: return std::to_string(idLote) + "-cce.xml";
      case teCancelamento:
      case teCancSubst: return std::to_string(idLote) + "-can-eve.xml";
      case tePedProrrog1:
      case tePedProrrog2: return NamedByKey("-ped-prorr.xml");
      case teCanPedProrrog1:
      case teCanPedProrrog2: return NamedByKey("-can-prorr.xml");
      default: break;
    }
    if (!IsManifestation(type)) RaiseUnnamedType();
    return std::to_string(idLote) + "-man-des.xml";
  }

  /// The key comes from outside, so only its letters and digits go into a file name.
  std::string NamedByKey(std::string_view suffix) { return KeyCharacters(First().InfEvento.chDFe).append(suffix); }
};

}  // namespace zarvo::dfe
