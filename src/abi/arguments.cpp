#include "abi/arguments.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "base/exception.h"
#include "base/text.h"
#include "dfe/xml/declaration.h"
#include "platform/locale.h"

namespace zarvo::abi {
namespace {

[[noreturn]] void RefuseAmount(double argument) {
  throw EConvertError(fmt::format("O valor {} não é um número válido para este campo.", argument));
}

}  // namespace

std::string Text(const char* argument) { return argument ? platform::FromAnsi(argument) : std::string(); }

std::string Xml(const char* argument) { return argument ? dfe::DecodeXml(argument) : std::string(); }

bool IsGiven(const char* argument) { return argument && !IsBlank(argument); }

int Number(const char* argument) { return StrToInt(Text(argument)); }

int Digits(const char* argument) {
  const std::string text = Text(argument);
  const bool separated =
      std::ranges::all_of(text, [](char c) { return IsDigit(c) || c == '-' || c == '.' || c == ' '; });
  const std::optional<int> number = separated ? ParseInt(OnlyNumber(text)) : std::nullopt;
  if (!number) throw EConvertError(fmt::format("'{}' is not a valid integer value", text));
  return *number;
}

std::string State(const char* argument) { return UpperCase(Text(argument)); }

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
