// How every export of Zarvo.DFe runs and answers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "abi/arguments.h"
#include "abi/guard.h"
#include "abi/result.h"
#include "base/run_then.h"
#include "dfe/codes/general_codes.h"
#include "dfe/events/event.h"
#include "dfe/services/component.h"
#include "zarvo/dfe.h"

namespace zarvo::dfe_api {

using abi::Day;
using abi::Digits;
using abi::Moment;
using abi::Number;
using abi::State;
using abi::Text;
using abi::TextAmount;
using abi::Xml;

/// Gives the shared layer the behaviour and the event codes of this library; only the first call does anything.
void PrepareLibrary();

/// Answers with the text that `work()` gives or, after a failure, with that of `on_failure(message)`.
template <typename Work, typename OnFailure>
ZarvoText Reply(const Work& work, const OnFailure& on_failure) noexcept {
  return abi::Guard(
      [&] {
        PrepareLibrary();
        return abi::Answer(work());
      },
      [&](const std::string& message) { return abi::Answer(on_failure(message)); });
}

/// The same, where a failure is answered with its message alone.
template <typename Work>
ZarvoText Reply(const Work& work) noexcept {
  return Reply(work, [](const std::string& message) { return message; });
}

/// The same, in the host's 8-bit code page.
template <typename Work>
const char* AnsiReply(const Work& work) noexcept {
  return abi::Guard(
      [&] {
        PrepareLibrary();
        return abi::AnsiAnswer(work());
      },
      [](const std::string& message) { return abi::AnsiAnswer(message); });
}

/// Answers `done`, or the message of the failure of `work()`.
template <typename Work>
ZarvoText Perform(const Work& work, std::string_view done = "OK") noexcept {
  return Reply([&] {
    work();
    return done;
  });
}

// Arguments

/// Neither null nor empty; blanks count.
inline bool Given(const char* argument) { return argument && *argument; }
inline Currency Money(ZarvoCurrency argument) { return Currency::FromUnits(argument); }
/// 2 is homologation, and every other number production.
inline dfe::TZUZeTipoAmbiente Environment(int code) { return dfe::StrToTpAmb(std::to_string(code)); }

// Answers

/// With "|" between them, and as they are.
std::string Fields(std::initializer_list<std::string> fields);
/// Status, reason, protocol, time, key and the processed event.
std::string EventFields(const dfe::TRetInfEvento& result);

// Events

/// An event of `type`, numbered `sequence` among those of its type for the document `key`, by `author`.
template <typename Event>
Event NewEvent(dfe::TdfeTpEvento type, const char* key, const char* author, int sequence) {
  return {{.CNPJCPF = Text(author), .chDFe = Text(key), .tpEvento = type, .nSeqEvento = sequence}};
}

/// Sends the component's events, and gives the authority's result for the first. A file that cannot be saved does not
/// hide an event that the authority has registered.
dfe::TRetInfEvento RegisterEvents(dfe::Component& component, std::int64_t lot);

/// Empties the collection, and sends `event` alone in lot 1; the batch of `component` is empty again afterwards.
template <typename Batch>
dfe::TRetInfEvento RegisterAlone(dfe::Component& component, Batch& batch, decltype(Batch::Item::InfEvento) event) {
  component.AllDocuments().Clear();
  batch.Evento = {{std::move(event)}};
  dfe::TRetInfEvento result;
  RunThen([&] { result = RegisterEvents(component, 1); }, [&] { batch.Evento.clear(); });
  return result;
}

}  // namespace zarvo::dfe_api
