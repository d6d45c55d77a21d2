// The UTC offset that a document's date-times are written with: the computer's, the state's, or a configured one.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace zarvo::dfe {

/// Stored by ordinal.
enum class TTimeZoneModoDeteccao { tzSistema, tzEstado, tzManual };
using enum TTimeZoneModoDeteccao;

/// The offset text is a valid one ("-03:00") in `tzManual`, and empty in the other modes.
class TTimeZoneConf {
 public:
  TTimeZoneModoDeteccao ModoDeteccao() const { return mode_; }
  /// `tzManual` starts with the computer's offset.
  void SetModoDeteccao(TTimeZoneModoDeteccao mode);

  const std::string& TimeZoneStr() const { return offset_; }
  /// Ignored outside `tzManual`. A blank text is the computer's offset; a malformed one raises EZUZeException.
  void SetTimeZoneStr(std::string_view offset);

 private:
  TTimeZoneModoDeteccao mode_ = tzSistema;
  std::string offset_;
};

/// The setting in force in this library. A component copies its own into it before it writes a document.
TTimeZoneConf& TimeZoneConf();

/// By the setting in force.
std::string GetUTC(std::string_view UF, DateTime moment);
std::string GetUTCSistema();
/// The state's legal offset. The empty text and the national codes "90" and "91" stand for "DF".
std::string GetUTCUF(std::string_view UF, DateTime moment);

/// A clock time of this computer as one in the zone of GetUTC. A value that remembers an offset is not this computer's,
/// and stays as it is.
DateTime ToStateTime(DateTime local, std::string_view UF);

/// "2024-03-05T08:09:10".
std::string DateTimeTodh(DateTime value);
/// The same, followed by `offset`.
std::string DateTimeTodhUTC(DateTime value, std::string_view offset);
/// What the writers put in a date-time field: the same with the offset that the value was read with, else GetUTC's.
std::string XmlDateTime(DateTime value, std::string_view UF);
std::string XmlDateTime(DateTime value, int cUF);

// Daylight saving, which was abolished in 2019. A year without it gives the zero date.

bool IsHorarioDeVerao(std::string_view UF, DateTime moment);
DateTime GetInicioDoHorarioDeVerao(int year);
DateTime GetFimDoHorarioDeVerao(int year);
DateTime GetDataDaPascoa(int year);
/// The Tuesday.
DateTime GetDataDoCarnaval(int year);

}  // namespace zarvo::dfe
