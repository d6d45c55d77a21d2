// The exports that cancel a CT-e and that correct it by letter.

#include <utility>

#include "base/list_index.h"
#include "base/run_then.h"
#include "dfe/validation/access_key.h"
#include "dfe_api/cte/state.h"
#include "platform/clock.h"
#include "platform/message_window.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

namespace {

bool IsRegistered(const TInfEventoCollectionItem& event) {
  return CTeComponent().Traits().events.registered.Has(event.RetInfEvento.cStat);
}

/// Those that could not be sent, and those that could not even be filled.
void DropFailedLetters(TZUZeCTe& component) {
  const bool sending_failed = std::exchange(TheCTeState().letters_failed, false);
  std::erase_if(component.EventoCTe.Evento,
                [&](const auto& letter) { return sending_failed || letter.InfEvento.tpEvento != teCCe; });
}

void PrintLetters(TZUZeCTe& component) {
  try {
    component.ImprimirEvento();
  } catch (const std::exception& failure) {
    // The letters are registered: the host must get the protocol, whatever the printer does.
    component.FazerLog(std::string("ERRO: ") + failure.what());
  }
}

/// The answer about the first letter. When a later one fails, the failure's message follows the answer about the
/// first, which is registered all the same; the letters that were not registered wait to be sent again.
std::string SendLetters() {
  TZUZeCTe& component = CTeComponent();
  auto& letters = component.EventoCTe.Evento;
  const std::int64_t lot = ParseInt64(FormatDateTime("yymmddhhnn", platform::Now())).value_or(0);

  std::string answer;
  try {
    RunThen(
        [&] {
          answer = EventFields(RegisterEvents(component, lot));
          PrintLetters(component);
        },
        [&] {
          std::erase_if(letters, IsRegistered);
          TheCTeState().letters_failed = !letters.empty();
        });
  } catch (const std::exception& failure) {
    const std::vector<TRetInfEvento>& results = component.WebServices.EnvEvento.EventoRetorno.retEvento;
    const bool first_registered = !results.empty() && component.Traits().events.registered.Has(results.front().cStat);
    if (!first_registered) throw;
    return Fields({EventFields(results.front()), failure.what()});
  }
  return answer;
}

}  // namespace

ZarvoText ZARVO_CALL CTe_Cancelar(const char* justificativa, const char* chaveCte, const char* numeroProtocolo,
                                  const char* cnpjEmitente, const char* /*xUF*/, const char* /*xml*/) {
  return Reply(
      [&] {
        auto event = NewEvent<TInfEvento>(teCancelamento, chaveCte, cnpjEmitente, 1);
        event.dhEvento = platform::Now();
        event.detEvento.xJust = Trim(Text(justificativa));
        event.detEvento.nProt = Text(numeroProtocolo);
        TZUZeCTe& component = CTeComponent();
        return EventFields(RegisterAlone(component, component.EventoCTe, std::move(event)));
      },
      [](const std::string& message) {
        platform::ShowMessage("Ocorre esse erro no componente " + message);
        return message;
      });
}

ZarvoText ZARVO_CALL CTe_CrtCorrecao(const char* xChaveCte, const char* xCnpjEmitente, const char* xDataHoraEvento,
                                     int32_t sequencialEvento, int32_t TipoAmbiente) {
  return Perform([&] {
    TZUZeCTe& component = CTeComponent();
    DropFailedLetters(component);
    component.Conhecimentos.Clear();

    // A letter whose date cannot be read still takes its items, lest they join the one before it.
    TInfEvento& letter = component.EventoCTe.Evento.emplace_back().InfEvento;
    const DateTime written = Moment(xDataHoraEvento);
    letter = NewEvent<TInfEvento>(teCCe, xChaveCte, xCnpjEmitente, sequencialEvento);
    letter.cOrgao = ExtrairUFChaveAcesso(letter.chDFe);
    letter.tpAmb = Environment(TipoAmbiente);
    letter.dhEvento = written;
  });
}

ZarvoText ZARVO_CALL CTe_CrtCorrecaoItem(const char* xGrupoAlterado, const char* xCampoAlterado,
                                         const char* xNovaInformacao, int32_t vNumeroItemAlterado) {
  return Perform([&] {
    TInfEvento& letter = LastOf(CTeComponent().EventoCTe.Evento).InfEvento;
    letter.detEvento.infCorrecao.push_back(
        {Text(xGrupoAlterado), Text(xCampoAlterado), Text(xNovaInformacao), vNumeroItemAlterado});
  });
}

ZarvoText ZARVO_CALL CTe_CrtCorrecaoEnviar() { return Reply(SendLetters); }
