#include "base/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace zarvo::inline base {
namespace {

/// A number as its decimal digits, the last `decimals` of them after the separator and at least one before it.
class Digits {
 public:
  /// `plain` is an optional "-" and digits with at most one ".".
  explicit Digits(std::string_view plain) : negative_(plain.starts_with('-')), digits_(OnlyNumber(plain)) {
    const std::size_t point = plain.find('.');
    if (point != std::string_view::npos) decimals_ = plain.size() - point - 1;
    KeepWholeDigit();
  }

  explicit Digits(Currency value) : Digits(std::to_string(value.Units())) {
    decimals_ = Currency::kDecimals;
    KeepWholeDigit();
  }

  static Digits Of(double finite) {
    std::array<char, 400> buffer;  // The longest double has 326 characters in fixed notation.
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), finite, std::chars_format::fixed).ptr;
    return Digits(std::string_view(buffer.data(), end));
  }

  Digits& Round(int decimals) {
    const auto wanted = static_cast<std::size_t>(std::max(decimals, 0));
    const std::size_t kept = digits_.size() - decimals_ + wanted;
    const bool up = kept < digits_.size() && digits_[kept] >= '5';
    digits_.resize(kept, '0');
    decimals_ = wanted;
    if (up) Increment();
    return *this;
  }

  Digits& DropTrailingZeros() {
    for (; decimals_ > 0 && digits_.back() == '0'; --decimals_) digits_.pop_back();
    return *this;
  }

  std::string Text(Separators separators) const {
    std::string text = negative_ && digits_.find_first_not_of('0') != std::string::npos ? "-" : "";
    const std::size_t whole = digits_.size() - decimals_;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
      if (i == whole) text += separators.decimal;
      if (separators.thousands != '\0' && i > 0 && i < whole && (whole - i) % 3 == 0) text += separators.thousands;
      text += digits_[i];
    }
    return text;
  }

  std::optional<Currency> ToCurrency() {
    Round(Currency::kDecimals);
    const std::optional<std::int64_t> units = ParseInt64(negative_ ? '-' + digits_ : digits_);
    return units ? std::optional(Currency::FromUnits(*units)) : std::nullopt;
  }

 private:
  void KeepWholeDigit() {
    if (digits_.size() <= decimals_) digits_ = ZeroFill(digits_, decimals_ + 1);
  }

  void Increment() {
    auto digit = digits_.rbegin();
    for (; digit != digits_.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == digits_.rend()) {
      digits_.insert(digits_.begin(), '1');
    } else {
      ++*digit;
    }
  }

  bool negative_;
  std::string digits_;
  std::size_t decimals_ = 0;
};

std::string NotFinite(double value) { return std::isnan(value) ? "NAN" : "INF"; }

}  // namespace

std::string FormatDecimal(Currency value, int decimals, Separators separators) {
  return Digits(value).Round(decimals).Text(separators);
}

std::string FormatDecimal(double value, int decimals, Separators separators) {
  return std::isfinite(value) ? Digits::Of(value).Round(decimals).Text(separators) : NotFinite(value);
}

std::string FormatShortest(Currency value, Separators separators) {
  return Digits(value).DropTrailingZeros().Text(separators);
}

std::string FormatShortest(double value, Separators separators) {
  return std::isfinite(value) ? Digits::Of(value).Text(separators) : NotFinite(value);
}

std::optional<double> ParseDouble(std::string_view text) {
  std::string number = Trim(text);
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
  double value = 0;
  const char* const end = number.data() + number.size();
  const std::from_chars_result parsed = std::from_chars(number.data(), end, value);
  if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<Currency> ParseCurrency(std::string_view text) {
  const std::optional<double> value = ParseDouble(text);
  if (!value) return std::nullopt;
  // A double holds fewer digits than a Currency, so it only stands in for a text with an exponent.
  const bool has_exponent = text.find_first_of("eE") != std::string_view::npos;
  return (has_exponent ? Digits::Of(*value) : Digits(Trim(text))).ToCurrency();
}

std::string WithOneDecimalPoint(std::string_view text) {
  const std::string number = ReplaceAll(text, ",", ".");
  const std::size_t last = number.rfind('.');
  return last == std::string::npos ? number : ReplaceAll(number.substr(0, last), ".", "") + number.substr(last);
}

double StringToFloatDef(std::string_view text, double fallback) {
  return ParseDouble(WithOneDecimalPoint(text)).value_or(fallback);
}

double RoundTo(double value, int decimals) { return ParseDouble(FormatDecimal(value, decimals)).value_or(value); }

Currency RoundTo(Currency value, int decimals) { return Digits(value).Round(decimals).ToCurrency().value_or(value); }

}  // namespace zarvo::inline base
