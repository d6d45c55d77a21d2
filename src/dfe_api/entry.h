// How every export of Zarvo.DFe runs and answers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "abi/arguments.h"
#include "abi/guard.h"
#include "abi/result.h"
#include "dfe/codes/general_codes.h"
#include "dfe/events/event.h"
#include "zarvo/dfe.h"

namespace zarvo::dfe_api {

using abi::Moment;
using abi::Number;
using abi::Text;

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

}  // namespace zarvo::dfe_api
