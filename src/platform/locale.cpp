#include "platform/locale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "base/exception.h"
#include "base/text.h"
#include "platform/clock.h"

namespace zarvo::platform {
namespace {

constexpr int kNotANumber = -1;

int ToNumber(std::string_view digits) { return StrIsNumber(digits) ? StrToIntDef(digits, kNotANumber) : kNotANumber; }

int ToYear(std::string_view digits) {
  const int year = ToNumber(digits);
  if (year == kNotANumber || digits.size() > 2) return year;
  const int earliest = Now().Year() - 50;
  return earliest + (year - earliest % 100 + 100) % 100;
}

/// The number with "." as its decimal separator; empty, and so no number, when it has a "." that means something else.
std::string WithDecimalPoint(std::string_view text) {
  const char separator = CurrentRegionalFormat().numbers.decimal;
  if (separator != '.' && Contains(text, ".")) return {};
  return ReplaceAll(text, {&separator, 1}, ".");
}

bool EndsInUtcOffset(std::string_view text) {
  if (text.size() <= 6) return false;
  const std::string_view tail = text.substr(text.size() - 6);
  return (tail[0] == '+' || tail[0] == '-') && tail[3] == ':';
}

template <typename Value>
Value Required(std::optional<Value> value, std::string_view text, std::string_view kind) {
  if (!value) throw EConvertError(fmt::format("'{}' is not a valid {}", text, kind));
  return *value;
}

}  // namespace

RegionalFormat CurrentRegionalFormat() {
  const RegionalFormat* replacement = ScopedRegionalFormat::Current();
  return replacement != nullptr ? *replacement : native::UserRegionalFormat();
}

std::string DateOrder(const RegionalFormat& format) {
  std::string order = "dmy";
  std::ranges::sort(order, {}, [&](char part) { return format.short_date.find(part); });
  return order;
}

std::string DateToStr(DateTime value) { return FormatDateTime(CurrentRegionalFormat().short_date, value); }

std::string TimeToStr(DateTime value) {
  const RegionalFormat format = CurrentRegionalFormat();
  if (!format.twelve_hours) return FormatDateTime(format.long_time, value);
  const DateTime::Parts parts = value.Split();
  const DateTime on_the_dial(parts.year, parts.month, parts.day, (parts.hour + 11) % 12 + 1, parts.minute,
                             parts.second);
  return FormatDateTime(format.long_time, on_the_dial) + (parts.hour < 12 ? " AM" : " PM");
}

std::string DateTimeToStr(DateTime value) {
  return value.Time().IsZero() ? DateToStr(value) : DateToStr(value) + " " + TimeToStr(value);
}

std::string FloatToStr(double value) {
  if (!std::isfinite(value)) return FormatShortest(value);
  const Separators separators{.decimal = CurrentRegionalFormat().numbers.decimal};
  const std::string rounded = fmt::format("{:.14e}", value);
  const std::size_t e = rounded.find('e');
  const int exponent = StrToInt(rounded.substr(e + 1));
  if (exponent >= -5 && exponent < 15) return FormatShortest(ParseDouble(rounded).value_or(value), separators);
  return fmt::format("{}E{}", FormatShortest(ParseDouble(rounded.substr(0, e)).value_or(0), separators), exponent);
}

std::string CurrToStr(Currency value) {
  return FormatShortest(value, {.decimal = CurrentRegionalFormat().numbers.decimal});
}

std::optional<DateTime> TryStrToDate(std::string_view text) {
  const RegionalFormat format = CurrentRegionalFormat();
  const std::vector<std::string> numbers = Split(Trim(text), format.date_separator);
  std::string order = DateOrder(format);
  DateTime::Parts parts;
  if (numbers.size() == 2) {
    std::erase(order, 'y');
    parts.year = Now().Year();
  }
  if (numbers.size() != order.size()) return std::nullopt;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == 'd') parts.day = ToNumber(numbers[i]);
    if (order[i] == 'm') parts.month = ToNumber(numbers[i]);
    if (order[i] == 'y') parts.year = ToYear(numbers[i]);
  }
  return DateTime::FromParts(parts);
}

std::optional<DateTime> TryStrToTime(std::string_view text) {
  const RegionalFormat format = CurrentRegionalFormat();
  std::string time = UpperCase(Trim(text));
  const bool afternoon = time.ends_with("PM");
  const bool twelve_hours = afternoon || time.ends_with("AM");
  if (twelve_hours) time = TrimRight(time.substr(0, time.size() - 2));

  std::vector<std::string> numbers = Split(time, format.time_separator);
  if (numbers.size() < (twelve_hours ? 1 : 2) || numbers.size() > 3) return std::nullopt;
  numbers.resize(3, "0");
  const std::size_t point = std::min(numbers[2].find(format.numbers.decimal), numbers[2].size());
  DateTime::Parts parts{
      .hour = ToNumber(numbers[0]), .minute = ToNumber(numbers[1]), .second = ToNumber(numbers[2].substr(0, point))};
  if (point < numbers[2].size()) parts.millisecond = ToNumber(PadRight(numbers[2].substr(point + 1), 3, '0'));
  if (twelve_hours) {
    if (parts.hour == kNotANumber || parts.hour > 12) return std::nullopt;
    parts.hour = parts.hour % 12 + (afternoon ? 12 : 0);
  }
  return DateTime::FromParts(parts);
}

std::optional<DateTime> TryStrToDateTime(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::size_t blank = trimmed.find(' ');
  const std::optional<DateTime> date = TryStrToDate(trimmed.substr(0, blank));
  if (!date) return TryStrToTime(trimmed);
  if (blank == std::string::npos) return date;
  const std::optional<DateTime> time = TryStrToTime(trimmed.substr(blank));
  if (!time) return std::nullopt;
  return date->At(*time);
}

std::optional<double> TryStrToFloat(std::string_view text) { return ParseDouble(WithDecimalPoint(text)); }

std::optional<Currency> TryStrToCurr(std::string_view text) { return ParseCurrency(WithDecimalPoint(text)); }

DateTime StrToDate(std::string_view text) { return Required(TryStrToDate(text), text, "date"); }

DateTime StrToTime(std::string_view text) { return Required(TryStrToTime(text), text, "time"); }

DateTime StrToDateTime(std::string_view text) { return Required(TryStrToDateTime(text), text, "date and time"); }

double StrToFloat(std::string_view text) { return Required(TryStrToFloat(text), text, "floating point value"); }

Currency StrToCurr(std::string_view text) { return Required(TryStrToCurr(text), text, "floating point value"); }

DateTime StringToDateTime(std::string_view text) {
  std::string regional = Trim(text);
  if (regional.empty() || regional == "0") return {};
  if (regional.ends_with('Z')) {
    regional.pop_back();
  } else if (EndsInUtcOffset(regional)) {
    regional.resize(regional.size() - 6);
  }
  const RegionalFormat format = CurrentRegionalFormat();
  for (char& c : regional) {
    if (c == '.' || c == '-' || c == '/') {
      c = format.date_separator;
    } else if (c == ':') {
      c = format.time_separator;
    }
  }
  return StrToDateTime(regional);
}

}  // namespace zarvo::platform
