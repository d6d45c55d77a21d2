#include "abi/arguments.h"

#include <cmath>

#include <fmt/core.h>

#include "base/exception.h"
#include "base/text.h"
#include "platform/locale.h"

namespace zarvo::abi {
namespace {

[[noreturn]] void RefuseAmount(double argument) {
  throw EConvertError(fmt::format("O valor {} não é um número válido para este campo.", argument));
}

}  // namespace

std::string Text(const char* argument) { return argument ? platform::FromAnsi(argument) : std::string(); }

bool IsGiven(const char* argument) { return argument && !IsBlank(argument); }

int Number(const char* argument) { return StrToInt(Text(argument)); }

DateTime Moment(const char* argument) { return platform::StrToDateTime(Text(argument)); }

double Finite(double argument) {
  if (!std::isfinite(argument)) RefuseAmount(argument);
  return argument;
}

Currency Amount(double argument) {
  const double units = std::nearbyint(argument * Currency::kUnitsInOne);
  if (std::isnan(units) || std::abs(units) >= 0x1p63) RefuseAmount(argument);
  return Currency::FromUnits(static_cast<std::int64_t>(units));
}

}  // namespace zarvo::abi
