// A clock time on a calendar day, as the documents carry it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::inline base {

/// A date and time of day to the millisecond, in no particular zone. Zero, 1899-12-30 00:00, means "no date"; a time
/// without a date lies on that day.
///
/// A value read from a text with a UTC offset remembers the offset, so that writing it again does not move its
/// instant. Comparisons ignore the offset, and every value computed from this one is without it.
class DateTime {
 public:
  static constexpr std::int64_t kMillisecondsInDay = 86'400'000;

  struct Parts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
  };

  constexpr DateTime() = default;
  /// Raises EConvertError for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static std::optional<DateTime> FromParts(const Parts& parts);
  /// Counted from the zero date.
  static constexpr DateTime FromMilliseconds(std::int64_t milliseconds) {
    DateTime value;
    value.milliseconds_ = milliseconds;
    return value;
  }
  /// Days since the zero date, with the time as fraction: the form in which hosts pass dates. Raises EConvertError
  /// outside the years 1 to 9999.
  static DateTime FromDays(double days);
  /// The UTC clock time of a count of seconds since 1970.
  static DateTime FromUnixTime(std::int64_t seconds);

  constexpr std::int64_t Milliseconds() const { return milliseconds_; }
  Parts Split() const;
  int Year() const { return Split().year; }
  int Month() const { return Split().month; }
  int Day() const { return Split().day; }
  /// 0 for Sunday to 6 for Saturday.
  int Weekday() const;

  constexpr bool IsZero() const { return milliseconds_ == 0; }
  bool HasDate() const { return !Date().IsZero(); }
  /// Midnight of this day.
  DateTime Date() const;
  /// This time of day on the zero date.
  DateTime Time() const { return FromMilliseconds(milliseconds_ - Date().milliseconds_); }
  /// This day at the time of day of `time`.
  DateTime At(DateTime time) const { return FromMilliseconds(Date().milliseconds_ + time.Time().milliseconds_); }
  DateTime PlusDays(std::int64_t days) const { return FromMilliseconds(milliseconds_ + days * kMillisecondsInDay); }
  DateTime PlusSeconds(std::int64_t seconds) const { return FromMilliseconds(milliseconds_ + seconds * 1000); }

  /// The remembered offset, in minutes east of Greenwich.
  constexpr std::optional<int> UtcOffset() const { return utc_offset_; }
  constexpr DateTime WithUtcOffset(int minutes) const {
    DateTime value = *this;
    value.utc_offset_ = minutes;
    return value;
  }

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.milliseconds_ == b.milliseconds_; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.milliseconds_ <=> b.milliseconds_; }

 private:
  std::int64_t milliseconds_ = 0;
  std::optional<int> utc_offset_;
};

/// Fills a pattern such as "dd/mm/yyyy hh:nn:ss.zzz": y year, m month, d day, h hour, n minute, s second and
/// z millisecond, each zero-filled to the length of its run ("yy" is the year's last two digits). All else is literal.
std::string FormatDateTime(std::string_view pattern, DateTime value);

/// Minutes east of Greenwich as "-03:00".
std::string FormatUtcOffset(int minutes);

/// Reads a date whose parts stand in the order of `format` ("YYYY/MM/DD", "DD/MM/YYYY" ...), separated by "/", "-" or
/// nothing, then optionally "T" or a blank and a time with fractions of a second (ignored) and "Z" or an offset
/// (remembered). A missing day is the first; the year 0000 gives the zero date. None for any other text.
std::optional<DateTime> EncodeDataHora(std::string_view text, std::string_view format = "YYYY/MM/DD");

}  // namespace zarvo::inline base
