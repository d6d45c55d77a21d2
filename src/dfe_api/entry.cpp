#include "dfe_api/entry.h"

#include <algorithm>
#include <ranges>

#include "base/list_index.h"
#include "base/text.h"
#include "cte/model/layouts.h"
#include "dfe/codes/nfe_events.h"
#include "dfe/profile.h"
#include "dfe/services/service_set.h"
#include "mdfe/model/mdfeConversaoMDFe.h"
#include "platform/locale.h"

namespace zarvo::dfe_api {

using namespace dfe;

void PrepareLibrary() {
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
  return Fields({std::to_string(result.cStat), result.xMotivo, result.nProt,
                 platform::DateTimeToStr(result.dhRegEvento), result.chDFe, result.XML});
}

TRetInfEvento RegisterEvents(Component& component, std::int64_t lot) {
  const EventSource& events = component.Events();
  const auto registered = [&](std::size_t index) {
    return component.Traits().events.registered.Has(events.At(index).result.cStat);
  };
  try {
    component.EnviarEvento(lot);
  } catch (const std::exception&) {
    const bool all_registered =
        events.Count() > 0 && std::ranges::all_of(std::views::iota(std::size_t{0}, events.Count()), registered);
    if (!all_registered) throw;
  }
  return ItemAt(component.Services().EnvEvento.EventoRetorno.retEvento, 0);
}

}  // namespace zarvo::dfe_api
