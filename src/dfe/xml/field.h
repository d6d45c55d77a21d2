// One field of a layout: how each kind of value becomes text and comes back, and the alerts that a value can draw.
// The tree writer and the text generator share all of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/currency.h"
#include "base/date_time.h"

namespace zarvo::dfe {

enum class TZUZeTipoCampo {
  tcStr,  ///< Trimmed text.
  tcInt,  ///< Zero-filled to the least size.
  tcInt64,
  tcDat,     ///< YYYY-MM-DD
  tcDatHor,  ///< YYYY-MM-DDTHH:NN:SS
  tcEsp,     ///< Text of digits only.
  tcDe1,
  tcDe2,
  tcDe3,
  tcDe4,
  tcDe5,
  tcDe6,
  tcDe7,
  tcDe8,
  tcDe10,
  tcHor,        ///< HH:NN:SS
  tcDatCFe,     ///< YYYYMMDD
  tcHorCFe,     ///< HHNNSS
  tcDatVcto,    ///< DD/MM/YYYY
  tcDatHorCFe,  ///< YYYYMMDDHHNNSS
  tcBool,
  tcStrOrig,  ///< Text, not trimmed.
  tcNumStr,   ///< Text, zero-filled to the least size.
  tcDatUSA,   ///< MM/DD/YYYY
  tcBoolStr,
  tcDatBol,  ///< DDMMYYYY
};
using enum TZUZeTipoCampo;

/// For FormatDateTime; empty for a kind that is neither date nor time.
std::string_view DateTimePattern(TZUZeTipoCampo kind);

/// In characters; for the decimal kinds, in digits.
struct FieldSize {
  int min;
  int max;
};

enum class Occurrence {
  kNever = -1,  ///< This layout has no such field.
  kOptional,    ///< Written only with a value.
  kRequired,    ///< Always written, as an empty element when there is no value.
};
using enum Occurrence;

constexpr Occurrence RequiredIf(bool condition) { return condition ? kRequired : kOptional; }

/// A value on its way out. It only views a text, so it must not outlive the statement that made it.
using FieldValue = std::variant<std::string_view, std::int64_t, Currency, double, DateTime, bool>;
/// Where a value that is read goes.
using FieldTarget = std::variant<std::string*, int*, std::int64_t*, Currency*, double*, DateTime*, bool*>;

std::string AsText(const FieldValue& value);

inline constexpr std::string_view kNenhumValorInformado = "Nenhum valor informado";
inline constexpr std::string_view kConteudoInvalido = "Conteúdo inválido";
inline constexpr std::string_view kTamanhoMenor = "Tamanho menor que o mínimo permitido";
inline constexpr std::string_view kTamanhoMaior = "Tamanho maior que o máximo permitido";
inline constexpr std::string_view kCaractereNaoPermitido = "Caractere não permitido";
/// Followed by the limit.
inline constexpr std::string_view kOcorrenciasMaior = "Número de ocorrências maior que o máximo permitido - Máximo ";

inline constexpr std::string_view kFormatoAlertaPadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
/// Stands in an alert pattern for the path of the groups that hold the field, each as its start tag.
inline constexpr std::string_view kTagNivel = "%TAGNIVEL%";

struct FieldStyle {
  char DecimalChar = '.';
  bool SuprimirDecimais = false;
  /// A shorter text never alerts as too short.
  int least_length_to_alert = 2;
};

struct FormattedField {
  std::string text;
  bool empty = false;
  /// A tcEsp text that is not digits; this alerts before, and besides, `alert`.
  bool invalid = false;
  /// What is wrong with the size or the occurrence, if anything.
  std::string alert;
};

FormattedField FormatField(TZUZeTipoCampo kind, const FieldValue& value, FieldSize size, Occurrence occurrence,
                           FieldStyle style = {});

/// Converts `text` to the target's own type. Integers lose their sign, decimals keep every digit written, and a text
/// that does not convert gives the empty value; only a broken tcHor, tcHorCFe or tcDatBol raises EConvertError.
/// With `FloatIsIntString` a decimal is a digit string with the kind's decimals implied.
void ParseField(TZUZeTipoCampo kind, std::string_view text, FieldTarget target, bool FloatIsIntString = false);

/// Names the characters of a field's text that the layouts' text type refuses, those beyond Latin-1; empty when there
/// are none.
std::string CharacterAlert(std::string_view text);

/// Fills "%TAG%", "%ID%", "%MSG%" and "%DESCRICAO%" of an alert pattern.
std::string FormatAlert(std::string_view pattern, std::string_view id, std::string_view tag,
                        std::string_view description, std::string_view message);

}  // namespace zarvo::dfe
