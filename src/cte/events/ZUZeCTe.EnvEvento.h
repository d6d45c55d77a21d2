// The batch of CT-e events, and the writer of the request `eventoCTe`.
#pragma once

#include <string>
#include <string_view>

#include "cte/events/ZUZeCTe.RetEnvEvento.h"
#include "dfe/events/event_batch.h"

namespace zarvo::cte {

using TInfEventoCollectionItem = EventItem<TInfEvento>;

class TEventoCTe : public EventBatch<TRetEventoCTe> {
 public:
  /// Writes the first event into `XmlEnvio`: the authority takes one a request. Raises only for an empty batch.
  void GerarXml();
  /// Writes the unsigned `eventoCTe` of any event, with this batch's version and options, and sets its `Id`.
  std::string GerarXmlEvento(TInfEvento& event);

  TVersaoCTe VersaoDF() const { return StrToVersaoCTe(Versao); }

  /// The name of a saved request. Raises EventoException for a type without one.
  std::string ObterNomeArquivo(TdfeTpEvento tpEvento);

  /// Replaces the events and `idLote` by those of an INI text or file. After a failure, which is raised, the batch
  /// holds the events read so far.
  void LerFromIni(std::string_view text_or_path);

 private:
  void Write(TInfEvento& event, const TSignature& signature);
};

}  // namespace zarvo::cte
