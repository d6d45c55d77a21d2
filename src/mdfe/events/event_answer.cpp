/*
 * Reads an event's answer through the shared single-answer reader, lending it the MDF-e binding of
 * `infEvento`.
 */
#include "mdfe/events/ZUZeMDFe.RetEnvEvento.h"
#include "mdfe/events/event_xml.h"

namespace zarvo::mdfe {

bool TRetEventoMDFe::LerXml() {
  return ReadSingleEventAnswer(*this, kEventsMDFe, [this](xml::Binder& x) { Bind(x, InfEvento); });
}

}  // namespace zarvo::mdfe
