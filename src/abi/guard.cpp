#include "abi/guard.h"

#include <cstdint>
#include <exception>
#include <new>

namespace zarvo::abi {
namespace {

// The host makes one call at a time, so neither needs a lock.
std::uint64_t calls_begun = 0;
/// The number of the call that said `TakeOver` last.
std::uint64_t taking_over = 0;

}  // namespace

void detail::BeginCall() noexcept { ++calls_begun; }

std::function<bool()> ForTheNextCall() {
  return [keeper = calls_begun] { return calls_begun == keeper + 1 && taking_over == calls_begun; };
}

void TakeOver() noexcept { taking_over = calls_begun; }

std::string MessageOf(const std::exception& failure) {
  return dynamic_cast<const std::bad_alloc*>(&failure) ? "Memória insuficiente." : failure.what();
}

}  // namespace zarvo::abi
