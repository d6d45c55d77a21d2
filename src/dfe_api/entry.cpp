#include "dfe_api/entry.h"

#include "base/text.h"
#include "cte/model/layouts.h"
#include "dfe/codes/nfe_events.h"
#include "dfe/profile.h"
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

}  // namespace zarvo::dfe_api
