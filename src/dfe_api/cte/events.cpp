// The exports that cancel a CT-e and that correct it by letter.

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/list_index.h"
#include "base/run_then.h"
#include "dfe/services/event_proofs.h"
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

/// What became of the waiting letters: the authority's answers, in the order in which the letters went, and what else
/// the host must learn, a line each.
struct SentLetters {
  std::vector<TRetInfEvento> results;
  std::vector<std::string> notes;
};

/// Sends the waiting letters in turn, and prints those that are registered. A letter that the authority refuses leaves
/// the list, as it would be refused again, and the letters behind it go on; any other failure ends the sending, and
/// the letters not registered wait. Raises when no letter was answered.
SentLetters SendLetters(TZUZeCTe& component) {
  auto& letters = component.EventoCTe.Evento;
  const std::int64_t lot = ParseInt64(FormatDateTime("yymmddhhnn", platform::Now())).value_or(0);
  const std::vector<TRetInfEvento>& answers = component.WebServices.EnvEvento.EventoRetorno.retEvento;
  const auto registered = [&](const TRetInfEvento& result) {
    return component.Traits().events.registered.Has(result.cStat);
  };

  SentLetters sent;
  bool refused;
  do {
    refused = false;
    try {
      RunThen(
          [&] {
            RegisterEvents(component, lot);
            PrintLetters(component);
          },
          [&] {
            sent.results.insert(sent.results.end(), answers.begin(), answers.end());
            std::erase_if(letters, IsRegistered);
            // Each letter goes alone, and the first one not registered ends its turn: a refusal is the last answer.
            refused = !answers.empty() && !registered(answers.back()) && !letters.empty();
            if (refused) {
              sent.notes.push_back(fmt::format("A carta de correção {} foi rejeitada: {} - {}",
                                               letters.front().InfEvento.nSeqEvento, answers.back().cStat,
                                               answers.back().xMotivo));
              letters.erase(letters.begin());
            }
            TheCTeState().letters_failed = !letters.empty();
          });
    } catch (const std::exception& error) {
      if (sent.results.empty()) throw;
      if (refused) continue;
      sent.notes.push_back(letters.empty() ? std::string(error.what())
                                           : fmt::format("Falha no envio da carta de correção {}: {}",
                                                         letters.front().InfEvento.nSeqEvento, error.what()));
    }
  } while (refused && !letters.empty());
  return sent;
}

/// The answer about the first letter, in CTe_Cancelar's six fields, so that a proof stays the last field. What else the
/// host must learn follows the first letter's reason, a line each, with every "|" made "-": each letter that was
/// refused or failed, with its sequence, and each later letter that is registered and could not be filed with its
/// CT-e, whose proof follows the first one's in the last field, as it would else reach the host nowhere.
std::string LettersAnswer(SentLetters sent) {
  TRetInfEvento first = sent.results.front();
  for (const TRetInfEvento& result : std::span(sent.results).subspan(1)) {
    if (result.filing_failure.empty() || !CTeComponent().Traits().events.registered.Has(result.cStat)) continue;
    sent.notes.push_back(UnfiledEventNote(result));
    first.XML += result.XML;
  }
  for (const std::string& note : sent.notes) first.xMotivo += "\r\n" + ReplaceAll(note, "|", "-");
  return EventFields(first);
}

/// Runs `begin`, which adds a letter; when it fails, what goes on with that letter fails with its reason.
template <typename Begin>
void BeginLetter(const Begin& begin) {
  std::string& refused = TheCTeState().refused_letter;
  refused.clear();
  try {
    begin();
  } catch (const std::exception& failure) {
    refused = failure.what();
    throw;
  }
}

/// Lest an item or a sending go with another letter than the host's, or fail for a reason that is not the real one.
void RequireBegunLetter() {
  const std::string& refused = TheCTeState().refused_letter;
  if (!refused.empty()) {
    throw EZUZeException("A carta de correção não foi iniciada: " + refused + ". Chame CTe_CrtCorrecao de novo.");
  }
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

    BeginLetter([&] {
      auto letter = NewEvent<TInfEvento>(teCCe, xChaveCte, xCnpjEmitente, sequencialEvento);
      letter.cOrgao = ExtrairUFChaveAcesso(letter.chDFe);
      letter.tpAmb = Environment(TipoAmbiente);
      letter.dhEvento = Moment(xDataHoraEvento, "xDataHoraEvento");
      component.EventoCTe.Evento.emplace_back().InfEvento = std::move(letter);
    });
  });
}

ZarvoText ZARVO_CALL CTe_CrtCorrecaoItem(const char* xGrupoAlterado, const char* xCampoAlterado,
                                         const char* xNovaInformacao, int32_t vNumeroItemAlterado) {
  return Perform([&] {
    RequireBegunLetter();
    TInfEvento& letter = LastOf(CTeComponent().EventoCTe.Evento).InfEvento;
    letter.detEvento.infCorrecao.push_back(
        {Text(xGrupoAlterado), Text(xCampoAlterado), Text(xNovaInformacao), vNumeroItemAlterado});
  });
}

ZarvoText ZARVO_CALL CTe_CrtCorrecaoEnviar() {
  return Reply([] {
    RequireBegunLetter();
    return LettersAnswer(SendLetters(CTeComponent()));
  });
}
