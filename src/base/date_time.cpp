#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "base/exception.h"
#include "base/text.h"

namespace zarvo::inline base {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kZeroDate = chrono::year(1899) / 12 / 30;

constexpr bool Within(int value, int least, int most) { return value >= least && value <= most; }

[[noreturn]] void RaiseInvalid() { throw EConvertError("Data ou hora inválida"); }

chrono::sys_days DayOf(DateTime value) {
  return kZeroDate + chrono::floor<chrono::days>(chrono::milliseconds(value.Milliseconds()));
}

/// Reads a date-time text from left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  /// Steps over the next character when it is one of `characters`.
  bool Skip(std::string_view characters) {
    if (AtEnd() || characters.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  /// -1, which no part of a date can be, when no digit follows.
  int Number(std::size_t most_digits) {
    const std::string_view digits = rest_.substr(0, std::min(most_digits, rest_.find_first_not_of("0123456789")));
    rest_.remove_prefix(digits.size());
    return StrToIntDef(digits, -1);
  }

 private:
  std::string_view rest_;
};

void ScanDate(Scanner& scanner, std::string_view format, DateTime::Parts& parts) {
  for (const std::string& part : Split(UpperCase(format), '/')) {
    if (part.starts_with('Y')) parts.year = scanner.Number(4);
    if (part.starts_with('M')) parts.month = scanner.Number(2);
    if (part.starts_with('D')) parts.day = scanner.AtEnd() ? 1 : scanner.Number(2);
    if (!format.ends_with(part)) scanner.Skip("/-");
  }
}

void ScanTime(Scanner& scanner, DateTime::Parts& parts) {
  scanner.Skip("T ");
  parts.hour = scanner.Number(2);
  scanner.Skip(":");
  parts.minute = scanner.Number(2);
  scanner.Skip(":");
  parts.second = std::max(scanner.Number(2), 0);
  if (scanner.Skip(".,")) scanner.Number(9);
}

std::optional<int> ScanOffset(Scanner& scanner) {
  // "Z" is not remembered: stored JSON documents put it behind local times.
  if (scanner.Skip("Z")) return std::nullopt;
  const bool west = scanner.Skip("-");
  if (!west && !scanner.Skip("+")) return std::nullopt;
  const int hours = scanner.Number(2);
  scanner.Skip(":");
  const int minutes = std::max(scanner.Number(2), 0);
  if (!Within(hours, 0, 14) || minutes > 59) return std::nullopt;
  return (west ? -1 : 1) * (hours * 60 + minutes);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const std::optional<DateTime> value = FromParts({year, month, day, hour, minute, second, millisecond});
  if (!value) RaiseInvalid();
  *this = *value;
}

std::optional<DateTime> DateTime::FromParts(const Parts& parts) {
  if (!Within(parts.year, 1, 9999) || !Within(parts.month, 1, 12) || !Within(parts.day, 1, 31)) return std::nullopt;
  if (!Within(parts.hour, 0, 23) || !Within(parts.minute, 0, 59) || !Within(parts.second, 0, 59) ||
      !Within(parts.millisecond, 0, 999)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(parts.year) / parts.month / parts.day;
  if (!date.ok()) return std::nullopt;
  return FromMilliseconds(parts.millisecond)
      .PlusDays((chrono::sys_days(date) - kZeroDate).count())
      .PlusSeconds((parts.hour * 60 + parts.minute) * 60 + parts.second);
}

DateTime DateTime::FromDays(double days) {
  constexpr double kStartOfYear1 = -693'593;
  constexpr double kEndOfYear9999 = 2'958'466;
  if (std::isnan(days) || days < kStartOfYear1 || days >= kEndOfYear9999) RaiseInvalid();
  return FromMilliseconds(std::llround(days * kMillisecondsInDay));
}

DateTime DateTime::FromUnixTime(std::int64_t seconds) { return DateTime(1970, 1, 1).PlusSeconds(seconds); }

DateTime::Parts DateTime::Split() const {
  const chrono::year_month_day date(DayOf(*this));
  const auto time = static_cast<int>(Time().milliseconds_);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = time / 3'600'000,
          .minute = time / 60'000 % 60,
          .second = time / 1000 % 60,
          .millisecond = time % 1000};
}

int DateTime::Weekday() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

DateTime DateTime::Date() const { return DateTime().PlusDays((DayOf(*this) - kZeroDate).count()); }

std::string FormatDateTime(std::string_view pattern, DateTime value) {
  constexpr std::string_view kLetters = "ymdhnsz";
  const DateTime::Parts parts = value.Split();
  const int numbers[] = {parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second, parts.millisecond};

  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    if (const std::size_t index = kLetters.find(run.front()); index == std::string_view::npos) {
      text += run;
    } else {
      text += ZeroFill(std::to_string(run == "yy" ? parts.year % 100 : numbers[index]), run.size());
    }
    pattern.remove_prefix(run.size());
  }
  return text;
}

std::string FormatUtcOffset(int minutes) {
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::optional<DateTime> EncodeDataHora(std::string_view text, std::string_view format) {
  const std::string trimmed = Trim(text);
  Scanner scanner(trimmed);
  DateTime::Parts parts;
  ScanDate(scanner, format, parts);
  if (parts.year == 0) return DateTime();

  std::optional<int> offset = ScanOffset(scanner);
  if (!scanner.AtEnd()) {
    ScanTime(scanner, parts);
    offset = ScanOffset(scanner);
  }
  const std::optional<DateTime> value = DateTime::FromParts(parts);
  if (!value || !scanner.AtEnd()) return std::nullopt;
  return offset ? value->WithUtcOffset(*offset) : value;
}

}  // namespace zarvo::inline base
