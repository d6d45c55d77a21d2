/*
 * Prepares the shared layer, joins answer fields with "|" and sends a component's events.
 * RegisterEvents lets a failure pass unnoticed only when every event already holds a registered
 * status, then reads the first result from the service.
 */
#include "dfe_api/entry.h"

#include <cstddef>
#include <exception>

#include "base/list_index.h"
#include "base/text.h"
#include "cte/model/layouts.h"
#include "dfe/codes/nfe_events.h"
#include "dfe/profile.h"
#include "dfe/services/event_proofs.h"
#include "dfe/services/service_set.h"
#include "mdfe/model/mdfeConversaoMDFe.h"
#include "platform/locale.h"

namespace zarvo::dfe_api {

using namespace dfe;

void PrepareLibrary() {
  // A static local runs its initializer once, even when threads race here; if it throws, the next
  // call tries again.
  [[maybe_unused]] static const bool kPrepared = [] {
    LibraryProfile() = TransportProfile();
    RegisterNFeEventTypes();
    RegisterStrToTpEventoDFe(cte::StrToTpEventoCTe, "CTe");
    RegisterStrToTpEventoDFe(mdfe::StrToTpEventoMDFe, "MDFe");
    return true;
  }();
}

std::string Fields(std::initializer_list<std::string> fields) { return Join(fields, "|"); }

std::string EventFields(const TRetInfEvento& result) {
  return Fields({std::to_string(result.cStat), EventReason(result), result.nProt,
                 platform::DateTimeToStr(result.dhRegEvento), result.chDFe, result.XML});
}

TRetInfEvento RegisterEvents(Component& component, std::int64_t lot) {
  const EventSource& events = component.Events();
  const auto all_registered = [&] {
    for (std::size_t i = 0; i < events.Count(); ++i) {
      if (!component.Traits().events.registered.Has(events.At(i).result.cStat)) return false;
    }
    // An empty list does not count as registered, so its failure is rethrown. With two events, one
    // registered and one not, the failure is rethrown too.
    return events.Count() > 0;
  };
  try {
    component.EnviarEvento(lot);
  } catch (const std::exception&) {
    // When a file cannot be saved, the answer is all that the host has of a registered event.
    if (!all_registered()) throw;
  }
  return ItemAt(component.Services().EnvEvento.EventoRetorno.retEvento, 0);
}

}  // namespace zarvo::dfe_api
