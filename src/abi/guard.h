// The border between the host and us, which nothing crosses but an export's result.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/floating_point.h"

namespace zarvo::abi {

/// The message of a failure, whatever its type.
std::string MessageOf(const std::exception& failure);
/// That of a failure that is no `std::exception`.
inline constexpr std::string_view kUnknownFailure = "Erro desconhecido.";

namespace detail {
/// Counts the host's call that begins.
void BeginCall() noexcept;
}  // namespace detail

/// Every export is one call of this: it gives the result of `work()`, or after any failure that of
/// `on_failure(message)`. Should that fail too, for want of memory, the result is zero or null.
template <typename Work, typename OnFailure>
auto Guard(const Work& work, const OnFailure& on_failure) noexcept -> decltype(work()) {
  const platform::DefaultFloatingPoint arithmetic;
  detail::BeginCall();
  try {
    try {
      return work();
    } catch (const std::exception& failure) {
      return on_failure(MessageOf(failure));
    } catch (...) {
      return on_failure(std::string(kUnknownFailure));
    }
  } catch (...) {
    return {};
  }
}

/// For what the export under way keeps for the next: true in the host's next call once that has said, first thing, by
/// `TakeOver`, that it changes nothing before it uses what was kept; false before that call, and from the one after on.
/// The host reaches the library through its exports alone, and makes one call at a time, so nothing else can come
/// between.
std::function<bool()> ForTheNextCall();
/// Said first thing by an export that uses what the call before it kept.
void TakeOver() noexcept;

}  // namespace zarvo::abi
