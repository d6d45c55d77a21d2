// Lets GoogleTest show our value types in a failure.
#pragma once

#include <ostream>

#include "base/date_time.h"
#include "base/decimal.h"

namespace zarvo::inline base {

inline void PrintTo(Currency amount, std::ostream* out) { *out << FormatShortest(amount); }
inline void PrintTo(DateTime value, std::ostream* out) { *out << FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value); }

}  // namespace zarvo::inline base
