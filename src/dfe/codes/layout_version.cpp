/*
 * Converts a layout version between text and hundredths by way of the fixed-point `Currency`, so
 * "3,1" is held as 310 and written as "3.10".
 */
#include "dfe/codes/layout_version.h"

#include <utility>

#include "base/decimal.h"

namespace zarvo::dfe {
namespace {

constexpr int kUnitsInHundredth = Currency::kUnitsInOne / 100;

}  // namespace

std::optional<LayoutVersion> LayoutVersion::Parse(std::string_view text) {
  const std::optional<Currency> value = ParseCurrency(WithOneDecimalPoint(text));
  if (!value || !std::in_range<int>(value->Units())) return std::nullopt;
  // Rounding to two decimals first lets the division come out even.
  return LayoutVersion(0, static_cast<int>(RoundTo(*value, 2).Units() / kUnitsInHundredth));
}

// Widening before the product keeps it from overflowing an `int`.
std::string LayoutVersion::ToString() const {
  return FormatDecimal(Currency::FromUnits(std::int64_t{hundredths_} * kUnitsInHundredth), 2);
}

}  // namespace zarvo::dfe
