#include "base/currency.h"

#include <optional>

#include "base/decimal.h"
#include "base/exception.h"

namespace zarvo::inline base {
namespace {

[[noreturn]] void RaiseOutOfRange() { throw EConvertError("Valor numérico inválido ou fora do limite"); }

}  // namespace

Currency Currency::FromDouble(double value) {
  const std::optional<Currency> amount = ParseCurrency(FormatDecimal(value, kDecimals));
  if (!amount) RaiseOutOfRange();
  return *amount;
}

Currency& Currency::operator+=(Currency other) {
  if (__builtin_add_overflow(units_, other.units_, &other.units_)) RaiseOutOfRange();
  return *this = other;
}

Currency& Currency::operator-=(Currency other) {
  if (__builtin_sub_overflow(units_, other.units_, &other.units_)) RaiseOutOfRange();
  return *this = other;
}

}  // namespace zarvo::inline base
