// Reads the answer to an MDF-e event (`retEventoMDFe`), the event itself, or the processed event that joins them.
#pragma once

#include "dfe/events/event_answer.h"
#include "mdfe/events/ZUZeMDFe.EventoClass.h"

namespace zarvo::mdfe {

struct TRetEventoMDFe : EventAnswer {
  /// Reads `XmlRetorno` on top of what is here; a text of another root holds nothing. False for a text that cannot be
  /// read; never raises.
  bool LerXml();

  TInfEvento InfEvento;
};

}  // namespace zarvo::mdfe
