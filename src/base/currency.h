// Money and quantities with four exact decimals.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace zarvo::inline base {

/// A count of ten-thousandths. Arithmetic that does not fit raises EConvertError; `base/decimal.h` has the text forms.
class Currency {
 public:
  static constexpr int kDecimals = 4;
  static constexpr std::int64_t kUnitsInOne = 10'000;

  constexpr Currency() = default;
  /// Implicit, so that `vDesc > 0` reads as it should. A double has to say how it rounds: see FromDouble.
  constexpr Currency(int whole) : units_(whole * kUnitsInOne) {}
  Currency(std::floating_point auto) = delete;

  static constexpr Currency FromUnits(std::int64_t ten_thousandths) {
    Currency amount;
    amount.units_ = ten_thousandths;
    return amount;
  }
  /// Rounds half away from zero. Raises EConvertError for a value that is not finite or does not fit.
  static Currency FromDouble(double value);

  constexpr std::int64_t Units() const { return units_; }
  constexpr double ToDouble() const { return static_cast<double>(units_) / kUnitsInOne; }

  friend constexpr auto operator<=>(Currency, Currency) = default;

  Currency& operator+=(Currency other);
  Currency& operator-=(Currency other);
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }
  friend Currency operator-(Currency amount) { return Currency() - amount; }

 private:
  std::int64_t units_ = 0;
};

inline Currency Abs(Currency amount) { return amount < 0 ? -amount : amount; }

/// An exact amount in source text: `19.90_cur`.
consteval Currency operator""_cur(const char* literal) {
  std::int64_t units = 0;
  std::int64_t weight = Currency::kUnitsInOne;
  bool in_fraction = false;
  for (const char c : std::string_view(literal)) {
    if (c == '.') {
      in_fraction = true;
    } else if (c != '\'') {
      units = units * 10 + (c - '0');
      if (in_fraction) weight /= 10;
    }
  }
  if (weight == 0) throw "a Currency has four decimals";
  return Currency::FromUnits(units * weight);
}

}  // namespace zarvo::inline base
