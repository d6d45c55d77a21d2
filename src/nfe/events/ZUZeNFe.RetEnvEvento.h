// Reads the answer to a batch of NF-e events, and the stored texts that carry an event.
#pragma once

#include "dfe/events/event_answer.h"
#include "nfe/events/ZUZeNFe.EventoClass.h"

namespace zarvo::nfe {

struct TRetEventoNFe : EventAnswer {
  /// Reads `XmlRetorno` on top of what is here: a `retEnvEvento`, an `evento`, the first event of an `envEvento`, or a
  /// `procEventoNFe`, bare or inside `NFeDFe`; of any other root only its signature. False for a text that cannot be
  /// read and for one of those without its event; never raises, and what was read stays.
  bool LerXml();

  TInfEvento InfEvento;
};

}  // namespace zarvo::nfe
