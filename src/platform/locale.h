// Dates, numbers and 8-bit text as the host and its user write them: by the user's settings on Windows, and always
// the Brazilian way on Linux. The texts in the examples are Brazilian.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/currency.h"
#include "base/date_time.h"
#include "base/decimal.h"
#include "platform/replaceable.h"

namespace zarvo::platform {

struct RegionalFormat {
  /// Patterns of `FormatDateTime`.
  std::string short_date = "dd/mm/yyyy";
  std::string long_time = "hh:nn:ss";
  char date_separator = '/';
  char time_separator = ':';
  /// Times end in "AM" or "PM".
  bool twelve_hours = false;
  Separators numbers = kBrazilianSeparators;
};

RegionalFormat CurrentRegionalFormat();
/// "dmy", "mdy" or "ymd".
std::string DateOrder(const RegionalFormat& format);

/// While one of these lives, its format holds instead of the user's.
using ScopedRegionalFormat = Replacement<RegionalFormat>;

// To text

std::string DateToStr(DateTime value);
std::string TimeToStr(DateTime value);
/// "31/12/2025 14:30:00"; exactly at midnight, only the date.
std::string DateTimeToStr(DateTime value);

/// At most 15 significant digits, ungrouped: "1234,5"; with an exponent below 0.00001 ("1E-6") and from 1E15.
std::string FloatToStr(double value);
std::string CurrToStr(Currency value);

// From text. Blanks around a text are allowed. The StrTo... functions raise EConvertError.

/// A missing year is this one; a year of two digits lies within fifty years of this one.
std::optional<DateTime> TryStrToDate(std::string_view text);
/// "14:30", "14:30:59", "14:30:59,250" or "2:30 PM", on the zero date.
std::optional<DateTime> TryStrToTime(std::string_view text);
/// A date, a time, or both with a blank between them.
std::optional<DateTime> TryStrToDateTime(std::string_view text);
/// Only the regional decimal separator is known, and no grouping: "1.234" is refused rather than misread.
std::optional<double> TryStrToFloat(std::string_view text);
std::optional<Currency> TryStrToCurr(std::string_view text);

DateTime StrToDate(std::string_view text);
DateTime StrToTime(std::string_view text);
DateTime StrToDateTime(std::string_view text);
double StrToFloat(std::string_view text);
Currency StrToCurr(std::string_view text);

/// `StrToDateTime` for hand-written files: "" and "0" are no date, ".", "-" and "/" all separate the parts of a date,
/// and a final "Z" or UTC offset is dropped.
DateTime StringToDateTime(std::string_view text);

// The host's 8-bit text: the ANSI code page on Windows; on Linux UTF-8, with Windows-1252 for each byte that is not.

std::string FromAnsi(std::string_view bytes);
std::string ToAnsi(std::string_view text);

namespace native {
RegionalFormat UserRegionalFormat();
}

}  // namespace zarvo::platform
