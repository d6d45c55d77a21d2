// Reads what the authority returns for events, and the stored texts that carry one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dfe/events/event.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/signature.h"

namespace zarvo::dfe {

/// A family's answer derives from this and adds the event itself, `InfEvento`, and `LerXml`.
struct EventAnswer {
  std::int64_t idLote = 0;
  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  int cOrgao = 0;
  std::string xMotivo;
  /// Reading adds to the results that are already here.
  std::vector<TRetInfEvento> retEvento;
  /// Of the event, not of the answer.
  TSignature signature;
  /// Not filled by reading; a situation answer keeps the processed event here.
  std::string XML;
  /// The text to read.
  std::string XmlRetorno;
};

/// Reads one `infEvento` of an answer; the result's `XML` is the element around it, as the authority sent it.
TRetInfEvento ReadEventResult(TZUZeXmlNode infEvento, const EventFamily& family);

/// The reading of the families that send one event a request, the CT-e and the MDF-e. The root may be the event, its
/// answer or the processed event that joins them; the answer's own fields are those of its last result. `read_event`
/// gets a binder on the event's `infEvento`. Any other root is read as holding nothing. False for a text that cannot be
/// read and for a processed event without its event; what was read by then stays.
bool ReadSingleEventAnswer(EventAnswer& answer, const EventFamily& family,
                           const std::function<void(xml::Binder&)>& read_event);

}  // namespace zarvo::dfe
