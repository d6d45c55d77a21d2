/*
 * Turns a layout field's typed value into text, and text back into a typed value. On the way out,
 * FormatField picks a formatter by the field's kind, and SizeAlert then judges the finished text.
 * On the way in, ParseField picks the conversion by the type of the target, and the kind matters
 * only for implied decimals and for dates. AsText gives the plain form that the formatters parse
 * and the alerts quote. The functions keep no state between calls.
 */
#include "dfe/xml/field.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/code_table.h"
#include "base/decimal.h"
#include "base/text.h"

namespace zarvo::dfe {
namespace {

// Joins several lambdas into one object whose call operators overload one another, so std::visit
// picks the one that fits the type held.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// 0 for a kind that is not decimal.
constexpr int DecimalsOf(TZUZeTipoCampo kind) {
  // Handled apart because there is no tcDe9: the subtraction below would give 9 for tcDe10. It
  // relies on tcDe1 to tcDe8 being consecutive in the enum, so tcDe3 gives 3.
  if (kind == tcDe10) return 10;
  return kind >= tcDe1 && kind <= tcDe8 ? static_cast<int>(kind) - static_cast<int>(tcDe1) + 1 : 0;
}

FormattedField FormatText(TZUZeTipoCampo kind, const FieldValue& value, FieldSize size) {
  FormattedField field{.text = kind == tcStrOrig ? AsText(value) : Trim(AsText(value))};
  // Judged before the zero fill, so an empty tcNumStr still counts as empty once its text has
  // become "000".
  field.empty = field.text.empty();
  field.invalid = kind == tcEsp && !StrIsNumber(field.text);
  if (kind == tcNumStr) field.text = ZeroFill(field.text, size.min);
  return field;
}

FormattedField FormatInteger(TZUZeTipoCampo kind, const FieldValue& value, FieldSize size, Occurrence occurrence) {
  std::int64_t number = ParseInt64(AsText(value)).value_or(0);
  // A tcInt outside the range of int becomes 0, as a text that does not convert does; an optional
  // field then counts as empty. A required 0 is a value, and with a least size of 3 its text is
  // "000".
  if (kind == tcInt && !std::in_range<int>(number)) number = 0;
  return {.text = ZeroFill(std::to_string(number), size.min), .empty = number == 0 && occurrence == kOptional};
}

FormattedField FormatNumber(int decimals, const FieldValue& value, FieldSize size, Occurrence occurrence,
                            FieldStyle style) {
  const Separators separators{.decimal = style.DecimalChar};
  // Stays when the value is a text that does not convert. It has a '.' whatever DecimalChar is,
  // which is why the zero test below looks for both.
  std::string text = "0.00";
  if (const auto* amount = std::get_if<Currency>(&value)) {
    text = FormatDecimal(*amount, decimals, separators);
  } else if (const auto* number = std::get_if<double>(&value)) {
    text = FormatDecimal(*number, decimals, separators);
  } else if (const std::optional<double> parsed = ParseDouble(WithOneDecimalPoint(AsText(value)))) {
    text = FormatDecimal(*parsed, decimals, separators);
  }

  // The schemas refuse an optional "0.00", so it is the rounded value that counts.
  const bool zero = text.find_first_not_of(std::string{'0', '.', style.DecimalChar}) == std::string::npos;
  // Cuts the decimals only when the value's plain form has no point: an integer 15 formatted as
  // "15.00" becomes "15", while a text "15.5" keeps its decimals.
  if (style.SuprimirDecimais && !Contains(AsText(value), ".")) text = text.substr(0, text.find(style.DecimalChar));
  return {.text = ZeroFill(text, size.min), .empty = zero && occurrence == kOptional};
}

FormattedField FormatMoment(TZUZeTipoCampo kind, const FieldValue& value) {
  const auto* given = std::get_if<DateTime>(&value);
  const DateTime moment = given ? *given : EncodeDataHora(AsText(value)).value_or(DateTime());
  // A time of day has no date to test, so anything under one second, which would print as
  // midnight, counts as empty. The other kinds are empty when they have no date.
  const bool empty = OneOf(kind, tcHor, tcHorCFe) ? moment.Time().Milliseconds() < 1000 : !moment.HasDate();
  return {.text = FormatDateTime(DateTimePattern(kind), moment), .empty = empty};
}

std::string SizeAlert(const FormattedField& field, const FieldValue& value, FieldSize size, Occurrence occurrence,
                      FieldStyle style) {
  const auto length = static_cast<std::int64_t>(Length(field.text));
  std::string_view alert;
  // Tested first, so a text that is too long alerts even when the field counts as empty.
  if (length > size.max) {
    alert = kTamanhoMaior;
  } else if (occurrence == kRequired && field.empty && size.min > 0) {
    alert = kNenhumValorInformado;
  } else if (length < size.min && length >= style.least_length_to_alert) {
    alert = kTamanhoMenor;
  }
  // Quotes the value as it was given, not the formatted text; an empty field has nothing to quote.
  return alert.empty() || field.empty ? std::string(alert) : fmt::format("{} [{}]", alert, AsText(value));
}

// `stride` is the distance between the starts of two parts: 3 reads "HH:NN:SS" at 0, 3 and 6, and
// 2 reads "HHNNSS" at 0, 2 and 4. Seconds may be missing and are then 0; hours and minutes must
// convert.
DateTime ParseTime(std::string_view text, std::size_t stride) {
  const DateTime::Parts zero;
  return {zero.year,
          zero.month,
          zero.day,
          StrToInt(Mid(text, 0, 2)),
          StrToInt(Mid(text, stride, 2)),
          StrToIntDef(Mid(text, 2 * stride, 2), 0)};
}

DateTime ParseMoment(TZUZeTipoCampo kind, std::string_view text) {
  // Has to come before the switch, where StrToInt would raise on an empty text.
  if (text.empty()) return {};
  switch (kind) {
    case tcHor: return ParseTime(text, 3);
    case tcHorCFe: return ParseTime(text, 2);
    // "25122024" has the year at 4, the month at 2 and the day at 0.
    case tcDatBol: return {StrToInt(Mid(text, 4, 4)), StrToInt(Mid(text, 2, 2)), StrToInt(Mid(text, 0, 2))};
    // The order is spelled out because the text alone is ambiguous: "03/04/2024" is 3 April here
    // and 4 March for tcDatUSA.
    case tcDatVcto: return EncodeDataHora(text, "DD/MM/YYYY").value_or(DateTime());
    case tcDatUSA: return EncodeDataHora(text, "MM/DD/YYYY").value_or(DateTime());
    default: return EncodeDataHora(text).value_or(DateTime());
  }
}

}  // namespace

// FormatField also uses this to tell dates and times from text, so a new date kind without a
// pattern here would be formatted as text. "nn" stands for minutes, since "mm" is the month.
std::string_view DateTimePattern(TZUZeTipoCampo kind) {
  switch (kind) {
    case tcDat: return "yyyy-mm-dd";
    case tcDatHor: return "yyyy-mm-ddThh:nn:ss";
    case tcHor: return "hh:nn:ss";
    case tcDatCFe: return "yyyymmdd";
    case tcHorCFe: return "hhnnss";
    case tcDatVcto: return "dd/mm/yyyy";
    case tcDatHorCFe: return "yyyymmddhhnnss";
    case tcDatUSA: return "mm/dd/yyyy";
    case tcDatBol: return "ddmmyyyy";
    default: return {};
  }
}

std::string AsText(const FieldValue& value) {
  return std::visit(Overloaded{[](std::string_view text) { return std::string(text); },
                               [](std::int64_t number) { return std::to_string(number); },
                               [](Currency amount) { return FormatShortest(amount); },
                               [](double number) { return FormatShortest(number); },
                               [](DateTime moment) { return FormatDateTime(DateTimePattern(tcDatHor), moment); },
                               [](bool flag) { return std::string(flag ? "true" : "false"); }},
                    value);
}

FormattedField FormatField(TZUZeTipoCampo kind, const FieldValue& value, FieldSize size, Occurrence occurrence,
                           FieldStyle style) {
  FormattedField field;
  if (const int decimals = DecimalsOf(kind)) {
    // The layouts count digits; the text also has its separator.
    if (!style.SuprimirDecimais) size = {size.min + 1, size.max + 1};
    // Uses the widened size, as SizeAlert does below: with a maximum of 4 digits, "12.50" has 5
    // characters and still fits.
    field = FormatNumber(decimals, value, size, occurrence, style);
  } else if (OneOf(kind, tcInt, tcInt64)) {
    field = FormatInteger(kind, value, size, occurrence);
  } else if (!DateTimePattern(kind).empty()) {
    field = FormatMoment(kind, value);
  } else {
    field = FormatText(kind, value, size);
  }
  field.alert = SizeAlert(field, value, size, occurrence, style);
  return field;
}

void ParseField(TZUZeTipoCampo kind, std::string_view text, FieldTarget target, bool FloatIsIntString) {
  const auto decimal_text = [&] {
    // For tcDe2 the digits "1250" become "1250e-2", which is 12.50. A kind without decimals gives
    // "e-0" and leaves the number as it is.
    return FloatIsIntString ? fmt::format("{}e-{}", text, DecimalsOf(kind)) : WithOneDecimalPoint(text);
  };
  std::visit(Overloaded{[&](std::string* value) { *value = text; },
                        [&](int* value) { *value = StrToIntDef(OnlyNumber(text), 0); },
                        [&](std::int64_t* value) { *value = ParseInt64(OnlyNumber(text)).value_or(0); },
                        [&](Currency* value) { *value = ParseCurrency(decimal_text()).value_or(0); },
                        [&](double* value) { *value = ParseDouble(decimal_text()).value_or(0); },
                        [&](DateTime* value) { *value = ParseMoment(kind, text); },
                        [&](bool* value) { *value = SameText(text, "true"); }},
             target);
}

std::string CharacterAlert(std::string_view text) {
  if (IsAscii(text)) return {};
  std::string refused;
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    // NextCharacter moves `position` past one whole character, so the bytes from `start` are that
    // character. "ç" (U+00E7) passes and "€" (U+20AC) is refused; a repeated character is listed
    // each time.
    if (NextCharacter(text, position) > U'\u00FF') refused.append(text.substr(start, position - start));
  }
  return refused.empty() ? "" : fmt::format("{} [{}]", kCaractereNaoPermitido, refused);
}

std::string FormatAlert(std::string_view pattern, std::string_view id, std::string_view tag,
                        std::string_view description, std::string_view message) {
  // "%TAGNIVEL%" does not contain "%TAG%", so it survives this step and stays in the line for the
  // caller to fill.
  std::string line = ReplaceAll(pattern, "%TAG%", tag);
  line = ReplaceAll(line, "%ID%", id);
  line = ReplaceAll(line, "%MSG%", message);
  return ReplaceAll(line, "%DESCRICAO%", Trim(description));
}

}  // namespace zarvo::dfe
