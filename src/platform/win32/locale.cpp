/*
 * Reads the user's regional settings from Windows and reduces them to the patterns and separators
 * of RegionalFormat. UserRegionalFormat fetches the raw values with Setting; Separator and
 * ShortDate put defaults in the place of what they cannot use. The two conversions at the end go
 * between UTF-8 and the ANSI code page by way of UTF-16.
 */
#include "platform/locale.h"

#include <array>
#include <vector>

#include <windows.h>

#include "base/text.h"
#include "platform/win32/wide_text.h"

namespace zarvo::platform {
namespace {

std::wstring Setting(LCTYPE type) {
  std::array<wchar_t, 128> value{};
  // On failure the zeroed array reads as an empty string, which Separator turns into its fallback.
  GetLocaleInfoW(LOCALE_USER_DEFAULT, type, value.data(), value.size());
  return value.data();
}

char Separator(LCTYPE type, char fallback) {
  const std::wstring value = Setting(type);
  // A no-break space, 0xA0, is not ASCII and gives way to the fallback.
  return !value.empty() && value.front() < 0x80 ? static_cast<char>(value.front()) : fallback;
}

/// Reduces one of Windows' date pictures, such as "ddd, d-MMM-yy", to the numbers that we can read back: "d-mm-yy".
std::string ShortDate(std::string_view picture, char separator) {
  std::vector<std::string> parts;
  while (!picture.empty()) {
    // Takes one run of equal characters: "dd/MM/yyyy" gives "dd", "/", "MM", "/" and "yyyy".
    const std::string_view run = picture.substr(0, picture.find_first_not_of(picture.front()));
    // Longer runs of d are weekday names and are dropped.
    if (run == "d" || run == "dd") parts.emplace_back(run);
    if (run.front() == 'M') parts.emplace_back(run.size() == 1 ? "m" : "mm");
    if (run.front() == 'y') parts.emplace_back(run.size() <= 2 ? "yy" : "yyyy");
    picture.remove_prefix(run.size());
  }
  // A picture without exactly three usable parts, such as "MMMM yyyy", gets the default.
  if (parts.size() != 3) parts = {"dd", "mm", "yyyy"};
  return Join(parts, {&separator, 1});
}

}  // namespace

RegionalFormat native::UserRegionalFormat() {
  const char date_separator = Separator(LOCALE_SDATE, '/');
  const char time_separator = Separator(LOCALE_STIME, ':');
  const std::string time = FromWide(Setting(LOCALE_STIMEFORMAT));
  return {.short_date = ShortDate(FromWide(Setting(LOCALE_SSHORTDATE)), date_separator),
          .long_time = Join({Contains(LowerCase(time), "hh") ? "hh" : "h", "nn", "ss"}, {&time_separator, 1}),
          .date_separator = date_separator,
          .time_separator = time_separator,
          .twelve_hours = Contains(time, "t"),
          .numbers = {.decimal = Separator(LOCALE_SDECIMAL, ','), .thousands = Separator(LOCALE_STHOUSAND, ' ')}};
}

std::string FromAnsi(std::string_view bytes) { return FromWide(ToWide(bytes, CP_ACP)); }

std::string ToAnsi(std::string_view text) { return FromWide(ToWide(text), CP_ACP); }

}  // namespace zarvo::platform
