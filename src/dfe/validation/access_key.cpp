/*
 * Builds, checks and takes apart the 44-character access key of a fiscal document.
 * GerarChaveAcesso joins the fields at fixed widths and adds the check digit, and the extracting
 * functions read them back by position. The model in places 21 and 22 decides how the series, the
 * emission type, the code and the issuer are read, so a change to the layout must be made on both
 * sides. The last functions compute the CSRT hash and the digit of the shorter contingency key.
 */
#include "dfe/validation/access_key.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/code_page.h"
#include "base/code_table.h"
#include "base/sha1.h"
#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/exception.h"
#include "dfe/validation/check_digit.h"
#include "dfe/validation/document_number.h"
#include "dfe/validation/time_zone.h"
#include "platform/random.h"

namespace zarvo::dfe {
namespace {

constexpr std::size_t kKeyLength = 44;
/// The CF-e of the SAT, whose key has a long series in the place of the emission type.
constexpr int kSatModel = 59;

/// Positions count from 1, as in the authorities' manuals.
int Field(std::string_view key, std::size_t first, std::size_t last) {
  // Places 21 to 22 become offset 20 and length 2. A key that is too short or has no number there
  // gives 0. The widest range read here has nine digits, which an int can hold.
  return StrToIntDef(Mid(KeyCharacters(key), first - 1, last - first + 1), 0);
}

int Model(std::string_view key) { return Field(key, 21, 22); }

// Tells whether the issuer's fourteen places hold a CPF. The series ranges differ by model: 915
// means a person for models 55 and 65, but not for 58, which starts at 920.
bool IssuerIsAPerson(std::string_view key) {
  const int series = ExtrairSerieChaveAcesso(key);
  const bool special_regime = ExtrairTipoEmissaoChaveAcesso(key) == 3;
  switch (Model(key)) {
    case 55:
    case 65: return special_regime ? Field(key, 30, 30) == 2 : series >= 910 && series <= 969;
    case 57: return special_regime;
    case 58: return series >= 920 && series <= 969;
    default: return false;
  }
}

/// Letters may stand only where a CNPJ has them: in the first twelve of its fourteen places, which begin at `party`.
bool HasLettersOnlyInTheCNPJ(std::string_view text, std::size_t length, std::size_t party) {
  // With `party` at 6, offsets 6 to 17 may be capital letters, while the CNPJ's two check digits
  // at 18 and 19 must be digits.
  constexpr std::size_t kLetters = 12;
  if (text.size() != length) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool may_be_letter = i >= party && i < party + kLetters;
    if (!IsDigit(text[i]) && !(may_be_letter && text[i] >= 'A' && text[i] <= 'Z')) return false;
  }
  return true;
}

/// 44 characters, with the issuer's CNPJ in the 7th to 20th place: `[0-9]{6}[A-Z0-9]{12}[0-9]{26}`.
bool IsKeyShaped(std::string_view key) { return HasLettersOnlyInTheCNPJ(key, kKeyLength, 6); }

}  // namespace

std::string KeyCharacters(std::string_view text) {
  // Starting at the first digit drops a prefix such as "NFe", whose letters would otherwise
  // survive, as letters inside the CNPJ must. A text without digits gives an empty string.
  const auto first_digit = std::ranges::find_if(text, IsDigit);
  return OnlyAlphaNum(std::string_view(first_digit, text.end()));
}

// Refuses codes that are easy to guess. With eight digits, 11111111 repeats, 12345678 counts up,
// and so does 90123456, because the run wraps from 9 to 0. A code wider than `digits` is just
// compared with the document's number.
bool ValidarCodigoDFe(int code, int document_number, int digits) {
  const std::string text = ZeroFill(std::to_string(code), static_cast<std::size_t>(digits));
  if (text.size() > static_cast<std::size_t>(digits)) return code != document_number;
  const bool repeats = text.find_first_not_of(text.front()) == std::string::npos;
  const bool counts_up = Contains("01234567890123456", text);
  return code != document_number && !repeats && !counts_up;
}

int GerarCodigoDFe(int document_number, int digits) {
  // `digits` can be at most nine, as ten nines no longer fit an int.
  const int range = StrToInt(std::string(static_cast<std::size_t>(digits), '9'));
  int code = 0;
  do {
    code = platform::Random(range);
  } while (!ValidarCodigoDFe(code, document_number, digits));
  return code;
}

std::string GerarChaveAcesso(int cUF, DateTime emission, std::string_view CNPJ, int series, int number, int tpEmis,
                             int code, int model, int site) {
  // 0 and -1 ask for a random code; any other negative number becomes a code of zeros.
  if (OneOf(code, 0, -1)) code = GerarCodigoDFe(number);
  if (code < 0) code = 0;
  // The widths are 2, 4, 14, 2, 3, 9, 1 and 8, which make 43 before the check digit. A site takes
  // the first of the last eight places and leaves seven for the code. The month is that of the
  // state's local time, which matters around midnight at a month's end. A CPF gets three zeros in
  // front.
  const std::string key = Poem_Zeros(cUF, 2) + FormatDateTime("yymm", ToStateTime(emission, CodigoUFparaUF(cUF))) +
                          PadLeft(CNPJCPFCharacters(CNPJ), 14, '0') + Poem_Zeros(model, 2) + Poem_Zeros(series, 3) +
                          Poem_Zeros(number, 9) + Poem_Zeros(tpEmis, 1) +
                          (site == -1 ? Poem_Zeros(code, 8) : Poem_Zeros(site, 1) + Poem_Zeros(code, 7));
  return key + Modulo11(key);
}

// Expects the key without its digit, 43 characters; any other length gives no value.
std::optional<int> GerarDigito(std::string_view key) {
  const std::string characters = KeyCharacters(key);
  if (characters.size() != kKeyLength - 1) return std::nullopt;
  return TZUZeCalcDigito().Calcular(characters).DigitoFinal;
}

bool ValidarChave(std::string_view key) {
  const std::string characters = KeyCharacters(key);
  // The shape is tested first, so the later parts can count on 44 characters. A missing digit is
  // an empty optional, which equals no number.
  return IsKeyShaped(characters) &&
         GerarDigito(Left(characters, kKeyLength - 1)) == ExtrairDigitoChaveAcesso(characters) &&
         ValidarCodigoUF(ExtrairUFChaveAcesso(characters)) && ValidarAAMM(characters.substr(2, 4)) &&
         IsValidCNPJouCPF(ExtrairCNPJCPFChaveAcesso(characters));
}

bool ValidarAAMM(std::string_view AAMM) {
  // Comparing as text works because both sides have two digits: "2412" passes and "2413" does not.
  return AAMM.size() == 4 && StrIsNumber(AAMM) && AAMM.substr(2) >= "01" && AAMM.substr(2) <= "12";
}

std::string FormatarChaveAcesso(std::string_view key) {
  const std::string characters = KeyCharacters(key);
  std::vector<std::string> groups;
  // A full key gives eleven groups of four; a shorter one may end in a smaller group.
  for (std::size_t i = 0; i < characters.size(); i += 4) groups.push_back(characters.substr(i, 4));
  return Join(groups, " ");
}

std::string ExtrairModeloChaveAcesso(std::string_view key) { return Mid(key, 20, 2); }

int ExtrairUFChaveAcesso(std::string_view key) { return Field(key, 1, 2); }

std::string ExtrairCNPJCPFChaveAcesso(std::string_view key) {
  // A CPF is read from offset 9 instead of 6, past the three zeros that pad it.
  return IssuerIsAPerson(key) ? Mid(KeyCharacters(key), 9, 11) : Mid(KeyCharacters(key), 6, 14);
}

int ExtrairSerieChaveAcesso(std::string_view key) { return Field(key, 23, Model(key) == kSatModel ? 31 : 25); }

int ExtrairTipoEmissaoChaveAcesso(std::string_view key) { return Model(key) == kSatModel ? 0 : Field(key, 35, 35); }

int ExtrairCodigoChaveAcesso(std::string_view key) {
  const int model = Model(key);
  if (model == kSatModel) return Field(key, 38, 43);
  // Models 62, 66 and 99 have the site in place 36, so their code has seven digits instead of
  // eight.
  return Field(key, OneOf(model, 62, 66, 99) ? 37 : 36, 43);
}

int ExtrairDigitoChaveAcesso(std::string_view key) { return StrToIntDef(Right(KeyCharacters(key), 1), 0); }

std::string CalcularHashCSRT(std::string_view CSRT, std::string_view key) {
  // The order and the code page are part of the result: an accented letter in UTF-8 would give
  // another hash.
  return EncodeBase64(Sha1(ToWindows1252(CSRT) + ToWindows1252(key)));
}

// Wants exactly 35 characters, with letters allowed in the 4th to 15th place and digits elsewhere.
std::optional<int> ContingencyDigit(std::string_view characters) {
  constexpr std::size_t kLength = 35;
  constexpr std::size_t kParty = 3;
  if (!HasLettersOnlyInTheCNPJ(characters, kLength, kParty)) return std::nullopt;
  return TZUZeCalcDigito().Calcular(characters).DigitoFinal;
}

// Returns 36 characters, or throws EConvertError when the text does not have the right shape.
std::string WithContingencyDigit(const std::string& characters) {
  const std::optional<int> digit = ContingencyDigit(characters);
  if (!digit) throw EConvertError(fmt::format("\"{}\" não forma uma chave de contingência", characters));
  return characters + std::to_string(*digit);
}

}  // namespace zarvo::dfe
