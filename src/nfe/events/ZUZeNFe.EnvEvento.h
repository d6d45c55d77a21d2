// The batch of NF-e events, and the writer of the request `envEvento`.
#pragma once

#include <string>
#include <string_view>

#include "dfe/events/event_batch.h"
#include "nfe/events/ZUZeNFe.RetEnvEvento.h"

namespace zarvo::nfe {

using TInfEventoCollectionItem = EventItem<TInfEvento>;

class TEventoNFe : public EventBatch<TRetEventoNFe> {
 public:
  /// Writes all events into `XmlEnvio` and sets their `Id`s. Problems with a value become alerts.
  void GerarXml();
  /// Writes one unsigned `evento` alone, with this batch's version and options, and sets its `Id`.
  std::string GerarXmlEvento(TInfEvento& event);

  /// The name of a saved request. Raises EventoException for a type without one.
  std::string ObterNomeArquivo(TdfeTpEvento tpEvento);

  // These replace the events and `idLote` by those of a text or file. After a failure, which is raised, the batch holds
  // the events read so far.

  /// With `CCe` every event is a correction letter, whatever its section says.
  void LerFromIni(std::string_view text_or_path, bool CCe = false);
  /// Also sets `Versao`.
  void LerFromJSON(std::string_view text_or_path);

 private:
  void Write(TZUZeXmlNode evento, TInfEvento& event, const TSignature& signature);
};

}  // namespace zarvo::nfe
