// The batch of MDF-e events, and the writer of the request `eventoMDFe`.
#pragma once

#include <string>
#include <string_view>

#include "dfe/events/event_batch.h"
#include "mdfe/events/ZUZeMDFe.RetEnvEvento.h"

namespace zarvo::mdfe {

using TInfEventoCollectionItem = EventItem<TInfEvento>;

class TEventoMDFe : public EventBatch<TRetEventoMDFe> {
 public:
  /// Writes the first event into `XmlEnvio`: the authority takes one a request. Raises only for an empty batch.
  void GerarXml();

  /// The digits of the first event's key and the suffix of `tpEvento`. Raises EventoException for a type without one.
  std::string ObterNomeArquivo(TdfeTpEvento tpEvento);

  /// Replaces the events and `idLote` by those of an INI text or file. After a failure, which is raised, the batch
  /// holds the events read so far.
  void LerFromIni(std::string_view text_or_path);
};

}  // namespace zarvo::mdfe
