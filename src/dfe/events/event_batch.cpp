/*
 * Builds a batch's request: WriteEvent fills one event element at a time in the shared document,
 * and Finish then turns the whole document into `XmlEnvio`.
 */
#include "dfe/events/event_batch.h"

#include "base/text.h"

namespace zarvo::dfe {

EventWriter& EventWriter::operator=(const EventWriter& other) {
  // The writer base is not assigned, so it keeps using this object's own `Opcoes`.
  if (this != &other) EventRequest::operator=(other);
  return *this;
}

void EventWriter::WriteEvent(TZUZeXmlNode event, const TSignature& signature,
                             const std::function<void(xml::Binder&)>& write_event) {
  event.SetAttribute("versao", Versao);
  xml::Binder x(*this, CreateElement(event, "infEvento"));
  write_event(x);
  if (!signature.URI.empty()) GerarSignature(event, signature);
}

void EventWriter::Finish() { XmlEnvio = ChangeLineBreak(Document.Xml(), ""); }

void EventWriter::RaiseEmptyBatch() { throw EventoException("Nenhum evento informado."); }

void EventWriter::RaiseUnnamedType() { throw EventoException("Obter nome do arquivo de Evento não Implementado!"); }

}  // namespace zarvo::dfe
