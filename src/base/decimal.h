// Decimal numbers as text. Rounding is half away from zero and works on the digits (of a double, its shortest exact
// text), so 1.005 gives 1.01 on every target.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/currency.h"

namespace zarvo::inline base {

struct Separators {
  char decimal = '.';
  char thousands = '\0';  ///< None by default.
};

/// As printed forms show numbers: 1.234,50.
inline constexpr Separators kBrazilianSeparators{.decimal = ',', .thousands = '.'};

/// Exactly `decimals` decimals. A value that rounds to zero has no sign; one that is not finite gives "NAN" or "INF".
std::string FormatDecimal(Currency value, int decimals, Separators separators = {});
std::string FormatDecimal(double value, int decimals, Separators separators = {});

/// As many decimals as the value needs: 1.5, 12.
std::string FormatShortest(Currency value, Separators separators = {});
std::string FormatShortest(double value, Separators separators = {});

/// A number with "." as separator, optionally with a sign, an exponent and blanks around it. None for any other text
/// and for a value that does not fit.
std::optional<double> ParseDouble(std::string_view text);
std::optional<Currency> ParseCurrency(std::string_view text);

/// For numbers that people write: of all "." and "," only the last separates the decimals, so "1.234,56" and "1,234.56"
/// both give "1234.56".
std::string WithOneDecimalPoint(std::string_view text);
/// Reads such a number; an empty or unreadable text gives the fallback.
double StringToFloatDef(std::string_view text, double fallback);

double RoundTo(double value, int decimals);
Currency RoundTo(Currency value, int decimals);

/// The layouts' usual test for a group that is filled in: a negative amount counts as absent.
template <typename... Amounts>
constexpr bool AnyPositive(Amounts... amounts) {
  return ((amounts > 0) || ...);
}

template <typename... Amounts>
constexpr bool AnyNonZero(Amounts... amounts) {
  return ((amounts != 0) || ...);
}

}  // namespace zarvo::inline base
