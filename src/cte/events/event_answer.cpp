/*
 * Reads the answer to a CT-e event by handing the shared reader the CT-e family and a binder for
 * `infEvento`.
 */
#include "cte/events/ZUZeCTe.RetEnvEvento.h"
#include "cte/events/event_xml.h"

namespace zarvo::cte {

bool TRetEventoCTe::LerXml() {
  return ReadSingleEventAnswer(*this, kCTeEvents, [this](xml::Binder& x) { Bind(x, InfEvento); });
}

}  // namespace zarvo::cte
