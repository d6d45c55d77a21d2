// Reads the answer to a CT-e event (`retEventoCTe`), the event itself, or the processed event that joins them.
#pragma once

#include "cte/events/ZUZeCTe.EventoClass.h"
#include "dfe/events/event_answer.h"

namespace zarvo::cte {

struct TRetEventoCTe : EventAnswer {
  /// Reads `XmlRetorno` on top of what is here; a text of another root holds nothing. False for a text that cannot be
  /// read; never raises.
  bool LerXml();

  TInfEvento InfEvento;
};

}  // namespace zarvo::cte
