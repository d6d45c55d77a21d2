#include "dfe/validation/time_zone.h"

#include <cstdint>

#include "base/code_table.h"
#include "base/exception.h"
#include "base/text.h"
#include "dfe/codes/states.h"
#include "platform/clock.h"

namespace zarvo::dfe {
namespace {

/// In minutes east of Greenwich. Raises EZUZeException.
int ParseOffset(std::string_view text) {
  if (Length(text) != 6) throw EZUZeException("Tamanho de TimeZone deve ser 6. Ex: -03:00");
  if (!OneOf(text[0], '+', '-')) throw EZUZeException(R"(Primeiro caractere deve ser "+,-". Ex: -03:00)");
  if (Mid(text, 3, 1) != ":") throw EZUZeException(R"(Quarto caractere deve ser ":". Ex: -03:00)");
  const auto number_at = [text](std::size_t position) {
    const std::string digits = Mid(text, position, 2);
    return StrIsNumber(digits) ? StrToInt(digits) : 99;
  };
  const bool west = text[0] == '-';
  const int hours = number_at(1);
  const int minutes = number_at(4);
  if (hours > (west ? 11 : 14)) throw EZUZeException("Hora deve estar entre -11 a +14. Ex: -03:00");
  if (minutes > 59) throw EZUZeException("Minuto deve estar entre 0 a 59. Ex: -03:00");
  return (west ? -1 : 1) * (hours * 60 + minutes);
}

int StateOffset(std::string_view UF, DateTime moment) {
  if (OneOf(UF, "", "90", "91")) UF = "DF";
  int hours = -3;
  if (OneOf(UF, "AM", "RR", "RO", "MT", "MS")) hours = -4;
  if (UF == "AC") hours = -5;
  return 60 * (IsHorarioDeVerao(UF, moment) ? hours + 1 : hours);
}

int OffsetInForce(std::string_view UF, DateTime moment) {
  switch (TimeZoneConf().ModoDeteccao()) {
    case tzEstado: return StateOffset(UF, moment);
    case tzManual: return ParseOffset(TimeZoneConf().TimeZoneStr());
    default: return platform::SystemUtcOffset();
  }
}

DateTime GetPrimeiroDomingoDoMes(int year, int month) {
  const DateTime first(year, month, 1);
  return first.PlusDays((7 - first.Weekday()) % 7);
}

DateTime GetTerceiroDomingoDoMes(int year, int month) { return GetPrimeiroDomingoDoMes(year, month).PlusDays(14); }

}  // namespace

void TTimeZoneConf::SetModoDeteccao(TTimeZoneModoDeteccao mode) {
  if (mode == mode_) return;
  mode_ = mode;
  offset_ = mode == tzManual ? GetUTCSistema() : "";
}

void TTimeZoneConf::SetTimeZoneStr(std::string_view offset) {
  if (mode_ != tzManual) return;
  if (IsBlank(offset)) {
    offset_ = GetUTCSistema();
    return;
  }
  ParseOffset(offset);
  offset_ = offset;
}

TTimeZoneConf& TimeZoneConf() {
  static TTimeZoneConf setting;
  return setting;
}

std::string GetUTC(std::string_view UF, DateTime moment) { return FormatUtcOffset(OffsetInForce(UF, moment)); }

std::string GetUTCSistema() { return FormatUtcOffset(platform::SystemUtcOffset()); }

std::string GetUTCUF(std::string_view UF, DateTime moment) { return FormatUtcOffset(StateOffset(UF, moment)); }

DateTime ToStateTime(DateTime local, std::string_view UF) {
  if (local.UtcOffset()) return local;
  return local.PlusSeconds(std::int64_t{60} * (OffsetInForce(UF, local) - platform::SystemUtcOffset()));
}

std::string DateTimeTodh(DateTime value) { return FormatDateTime("yyyy-mm-ddThh:nn:ss", value); }

std::string DateTimeTodhUTC(DateTime value, std::string_view offset) { return DateTimeTodh(value).append(offset); }

std::string XmlDateTime(DateTime value, std::string_view UF) {
  const std::optional<int> remembered = value.UtcOffset();
  return DateTimeTodhUTC(value, remembered ? FormatUtcOffset(*remembered) : GetUTC(UF, value));
}

std::string XmlDateTime(DateTime value, int cUF) { return XmlDateTime(value, CodigoUFparaUF(cUF)); }

bool IsHorarioDeVerao(std::string_view UF, DateTime moment) {
  if (!OneOf(UF, "MT", "MS", "GO", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "DF")) return false;
  const int season = moment.Month() >= 10 ? moment.Year() : moment.Year() - 1;
  return season > 0 && moment >= GetInicioDoHorarioDeVerao(season) && moment <= GetFimDoHorarioDeVerao(season + 1);
}

DateTime GetInicioDoHorarioDeVerao(int year) {
  if (year >= 2019) return {};
  return year == 2018 ? GetPrimeiroDomingoDoMes(year, 11) : GetTerceiroDomingoDoMes(year, 10);
}

DateTime GetFimDoHorarioDeVerao(int year) {
  if (year > 2019) return {};
  const DateTime sunday = GetTerceiroDomingoDoMes(year, 2);
  const bool in_carnival = sunday == GetDataDoCarnaval(year).PlusDays(-2);
  return in_carnival ? sunday.PlusDays(7) : sunday;
}

DateTime GetDataDaPascoa(int year) {
  // Gauss's rule, with the constants of 1900 to 2099.
  const int to_full_moon = (19 * (year % 19) + 24) % 30;
  const int to_sunday = (2 * (year % 4) + 4 * (year % 7) + 6 * to_full_moon + 5) % 7;
  return DateTime(year, 3, 22).PlusDays(to_full_moon + to_sunday);
}

DateTime GetDataDoCarnaval(int year) { return GetDataDaPascoa(year).PlusDays(-47); }

}  // namespace zarvo::dfe
