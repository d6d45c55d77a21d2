// The exports that cancel and close an MDF-e.

#include <string>
#include <utility>

#include "base/text.h"
#include "dfe_api/mdfe/state.h"
#include "platform/clock.h"
#include "platform/locale.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

namespace {

/// An event of this moment, which the authority is to register for the manifest `key`.
TInfEvento NewMDFeEvent(TdfeTpEvento type, const char* key, const char* author) {
  auto event = NewEvent<TInfEvento>(type, key, author, 1);
  event.dhEvento = platform::Now();
  return event;
}

TRetInfEvento Register(TInfEvento event) {
  TZUZeMDFe& component = MDFeComponent();
  return RegisterAlone(component, component.EventoMDFe, std::move(event));
}

}  // namespace

ZarvoText ZARVO_CALL MDFe_Cancelar(const char* justificativa, const char* chaveMDFe, const char* numeroProtocolo,
                                   const char* cnpjEmitente) {
  return Reply([&] {
    TInfEvento event = NewMDFeEvent(teCancelamento, chaveMDFe, cnpjEmitente);
    event.detEvento.xJust = Trim(Text(justificativa));
    event.detEvento.nProt = Text(numeroProtocolo);
    return EventFields(Register(std::move(event)));
  });
}

ZarvoText ZARVO_CALL MDFe_Encerramento(const char* ChaveAcesso, const char* CNPJEmitente, const char* Protocolo,
                                       int32_t CodigoUF, int32_t CodigoCidade) {
  return Reply([&] {
    TInfEvento event = NewMDFeEvent(teEncerramento, ChaveAcesso, CNPJEmitente);
    event.detEvento.nProt = Text(Protocolo);
    event.detEvento.dtEnc = event.dhEvento.Date();
    event.detEvento.cUF = CodigoUF;
    event.detEvento.cMun = CodigoCidade;
    const TRetInfEvento result = Register(std::move(event));
    // The key stays left out, as it always was; the proof takes the last place, which was empty.
    return Fields({std::to_string(result.cStat), result.xMotivo, result.nProt,
                   platform::DateTimeToStr(result.dhRegEvento), "", result.XML});
  });
}
