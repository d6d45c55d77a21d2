// The exports that cancel a CT-e and that correct it by letter.

#include <algorithm>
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

TInfEvento NewEvent(TdfeTpEvento type, const char* key, const char* author, int sequence) {
  return {{.CNPJCPF = Text(author), .chDFe = Text(key), .tpEvento = type, .nSeqEvento = sequence}};
}

bool IsRegistered(const TInfEventoCollectionItem& event) {
  return CTeComponent().Traits().events.registered.Has(event.RetInfEvento.cStat);
}

/// Sends the events of the list, and gives the answer for the first.
std::string Register(TZUZeCTe& component, std::int64_t lot) {
  const auto& events = component.EventoCTe.Evento;
  try {
    component.EnviarEvento(lot);
  } catch (const std::exception&) {
    // When a file cannot be saved, the answer is all that the host has of a registered event.
    if (events.empty() || !std::ranges::all_of(events, IsRegistered)) throw;
  }
  return EventFields(ItemAt(component.WebServices.EnvEvento.EventoRetorno.retEvento, 0));
}

std::string Cancel(TInfEvento cancellation) {
  TZUZeCTe& component = CTeComponent();
  component.Conhecimentos.Clear();
  component.EventoCTe.Evento = {{std::move(cancellation)}};

  std::string answer;
  RunThen([&] { answer = Register(component, 1); }, [&] { component.EventoCTe.Evento.clear(); });
  return answer;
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

std::string SendLetters() {
  TZUZeCTe& component = CTeComponent();
  auto& letters = component.EventoCTe.Evento;
  const std::int64_t lot = ParseInt64(FormatDateTime("yymmddhhnn", platform::Now())).value_or(0);

  std::string answer;
  RunThen(
      [&] {
        answer = Register(component, lot);
        PrintLetters(component);
      },
      [&] {
        std::erase_if(letters, IsRegistered);
        TheCTeState().letters_failed = !letters.empty();
      });
  return answer;
}

}  // namespace

ZarvoText ZARVO_CALL CTe_Cancelar(const char* justificativa, const char* chaveCte, const char* numeroProtocolo,
                                  const char* cnpjEmitente, const char* /*xUF*/, const char* /*xml*/) {
  return Reply(
      [&] {
        TInfEvento event = NewEvent(teCancelamento, chaveCte, cnpjEmitente, 1);
        event.dhEvento = platform::Now();
        event.detEvento.xJust = Trim(Text(justificativa));
        event.detEvento.nProt = Text(numeroProtocolo);
        return Cancel(std::move(event));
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
    letter = NewEvent(teCCe, xChaveCte, xCnpjEmitente, sequencialEvento);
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
