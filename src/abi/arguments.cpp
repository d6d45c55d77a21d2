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

/// What the argument `name` was given, and what it takes instead.
[[noreturn]] void Refuse(std::string_view name, std::string_view given, std::string_view taken) {
  const std::string what = IsBlank(given) ? "veio vazio" : fmt::format("recebeu {}", given);
  throw EConvertError(fmt::format("O argumento {} {}: informe {}", name, what, taken));
}

[[noreturn]] void RefuseText(std::string_view name, std::string_view text, std::string_view taken) {
  Refuse(name, IsBlank(text) ? text : fmt::format("'{}'", text), taken);
}

/// The date and time that the messages show, in the regional format.
DateTime ExampleMoment() { return {2026, 12, 31, 14, 30}; }

[[noreturn]] void RefuseAmount(std::string_view name, double argument) {
  Refuse(name, fmt::format("{}", argument), "um número finito, de até 14 dígitos antes dos decimais");
}

}  // namespace

std::string Text(const char* argument) { return argument ? platform::FromAnsi(argument) : std::string(); }

std::string Xml(const char* argument) {
  if (!argument) return {};
  const std::string_view bytes = argument;
  // A C text ends at its first zero byte, and UTF-16 gives one to every character of ASCII: of such an XML only its
  // byte-order mark, or its opening "<", comes through.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes == "<") {
    throw EConvertError(
        "O XML veio em UTF-16, de que este argumento recebe só o começo: passe o XML em UTF-8, ou na codificação que "
        "a sua declaração diz");
  }
  return dfe::DecodeXml(bytes);
}

bool IsGiven(const char* argument) { return argument && !IsBlank(argument); }

int Number(const char* argument, std::string_view name) {
  const std::string text = Text(argument);
  const std::optional<int> number = ParseInt(text);
  if (!number) RefuseText(name, text, "um número inteiro, só com algarismos");
  return *number;
}

int Digits(const char* argument, std::string_view name) {
  const std::string text = Text(argument);
  const bool separated =
      std::ranges::all_of(text, [](char c) { return IsDigit(c) || c == '-' || c == '.' || c == ' '; });
  const std::optional<int> number = separated ? ParseInt(OnlyNumber(text)) : std::nullopt;
  if (!number) RefuseText(name, text, "os algarismos, com ou sem hífens e pontos entre eles");
  return *number;
}

std::string State(const char* argument) { return UpperCase(Text(argument)); }

DateTime Moment(const char* argument, std::string_view name) {
  const std::string text = Text(argument);
  const std::optional<DateTime> moment = platform::TryStrToDateTime(text);
  if (!moment) {
    RefuseText(name, text,
               fmt::format("a data, com ou sem a hora, como {} ou {}", platform::DateToStr(ExampleMoment()),
                           platform::DateTimeToStr(ExampleMoment())));
  }
  return *moment;
}

DateTime Day(const char* argument, std::string_view name) {
  const std::string text = Text(argument);
  const std::optional<DateTime> day = platform::TryStrToDate(text);
  if (!day) RefuseText(name, text, fmt::format("a data, como {}", platform::DateToStr(ExampleMoment())));
  return *day;
}

Currency TextAmount(const char* argument, std::string_view name) {
  const std::string text = Text(argument);
  const std::optional<Currency> amount = platform::TryStrToCurr(text);
  if (!amount) {
    RefuseText(name, text, fmt::format("o valor sem separador de milhares, como {}", platform::FloatToStr(1234.56)));
  }
  return *amount;
}

double Finite(double argument, std::string_view name) {
  if (!std::isfinite(argument)) RefuseAmount(name, argument);
  return argument;
}

Currency Amount(double argument, std::string_view name) {
  const double units = std::nearbyint(argument * Currency::kUnitsInOne);
  if (std::isnan(units) || std::abs(units) >= 0x1p63) RefuseAmount(name, argument);
  return Currency::FromUnits(static_cast<std::int64_t>(units));
}

}  // namespace zarvo::abi
