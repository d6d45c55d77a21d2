#include "dfe/validation/number_rules.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/code_table.h"
#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/validation/check_digit.h"
#include "dfe/validation/number_range.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kComputedDigit = ".. Dígito calculado: ";

struct PostalArea {
  NumberRange prefixes;  ///< Of the first three digits.
  std::string_view UF;
};

constexpr PostalArea kPostalAreas[] = {
    {{10, 199}, "SP"},  {{200, 289}, "RJ"}, {{290, 299}, "ES"}, {{300, 399}, "MG"}, {{400, 489}, "BA"},
    {{490, 499}, "SE"}, {{500, 569}, "PE"}, {{570, 579}, "AL"}, {{580, 589}, "PB"}, {{590, 599}, "RN"},
    {{600, 639}, "CE"}, {{640, 649}, "PI"}, {{650, 659}, "MA"}, {{660, 688}, "PA"}, {{689, 689}, "AP"},
    {{690, 692}, "AM"}, {{693, 693}, "RR"}, {{694, 698}, "AM"}, {{699, 699}, "AC"}, {{700, 727}, "DF"},
    {{728, 729}, "GO"}, {{730, 736}, "DF"}, {{737, 767}, "GO"}, {{768, 769}, "RO"}, {{770, 779}, "TO"},
    {{780, 788}, "MT"}, {{790, 799}, "MS"}, {{800, 879}, "PR"}, {{880, 899}, "SC"}, {{900, 999}, "RS"}};

constexpr NumberRange kGs1Prefixes[] = {
    {0, 139},   {200, 380}, {383},      {385},      {387},      {389},      {400, 440}, {450, 471}, {474, 509},
    {520, 521}, {528, 531}, {535},      {539, 549}, {560},      {569, 579}, {590},      {594},      {599, 601},
    {603, 604}, {608, 609}, {611},      {613},      {615, 616}, {618, 629}, {640, 649}, {690, 709}, {729, 746},
    {750},      {754, 755}, {759, 771}, {773},      {775},      {777, 780}, {784},      {786},      {789, 790},
    {800, 850}, {858, 860}, {865},      {867, 880}, {884, 885}, {888},      {890},      {893},      {896},
    {899, 919}, {930, 951}, {955},      {958},      {960, 969}, {977, 984}, {990, 999}};

bool FitsDigits(Candidate& candidate, std::size_t length) {
  return candidate.FitTo(length) && StrIsNumber(candidate.number);
}

bool IsAlphanumeric(std::string_view text) { return OnlyAlphaNum(text) == text; }

bool IsOneRepeatedDigit(std::string_view number) { return number.find_first_not_of(number.front()) == number.npos; }

std::string_view WithoutLast(std::string_view number) { return number.substr(0, number.size() - 1); }

/// The second digit covers the first.
std::string TwoDigits(std::string_view base, int last_weight) {
  const std::string first = Modulo11(base, 2, last_weight);
  return first + Modulo11(std::string(base) + first, 2, last_weight);
}

TZUZeCalcDigito::Result Weigh(std::string_view number, int rightmost_weight, int leftmost_weight) {
  return TZUZeCalcDigito{rightmost_weight, leftmost_weight}.Calcular(number);
}

Verdict ExpectEnding(std::string_view number, std::string digits, std::string_view problem, std::string_view label) {
  const bool valid = number.ends_with(digits);
  return {std::string(valid ? "" : problem), std::move(digits), label};
}

bool IsHealthCard(const std::string& number) {
  if (!StrIsNumber(number)) return false;
  if (OneOf(number[0], '7', '8', '9')) return Weigh(number, 1, 15).ModuloFinal == 0;
  if (!OneOf(number[0], '1', '2')) return false;
  const auto base = Weigh(Left(number, 11), 5, 15);
  // No digit completes a remainder of 1: a "1" of weight 2 before it makes that 3, which 8 completes.
  return number.ends_with(base.ModuloFinal == 1 ? "0018" : "000" + std::to_string(base.DigitoFinal));
}

bool IsEmailAddress(std::string_view address) {
  constexpr std::u32string_view kForbidden = U" àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";
  const auto is_dotted_name = [](std::string_view name) {
    return !name.empty() && !name.starts_with('.') && !name.ends_with('.') && !Contains(name, "..");
  };
  const std::size_t at = address.find('@');
  if (at == address.npos || at != address.rfind('@')) return false;
  const std::string_view domain = address.substr(at + 1);
  return is_dotted_name(address.substr(0, at)) && is_dotted_name(domain) && Contains(domain, ".") &&
         ToUtf32(address).find_first_of(kForbidden) == std::u32string::npos;
}

}  // namespace

bool Candidate::FitTo(std::size_t length) {
  if (adjust_length) number = PadLeft(number, length, '0');
  return Length(number) == length;
}

Verdict CheckCPF(Candidate& candidate) {
  if (!FitsDigits(candidate, 11)) return {"CPF deve ter 11 dígitos. (Apenas números)"};
  if (IsOneRepeatedDigit(candidate.number)) return {"CPF inválido !"};
  return ExpectEnding(candidate.number, TwoDigits(Left(candidate.number, 9), 11), "CPF inválido.", kComputedDigit);
}

Verdict CheckCNPJ(Candidate& candidate) {
  const std::string& number = candidate.number;
  if (!candidate.FitTo(14) || !IsAlphanumeric(number)) return {"CNPJ deve ter 14 dígitos. (Apenas números)"};
  if (number == "00000000000000") return {"CNPJ inválido."};
  return ExpectEnding(number, TwoDigits(Left(number, 12), 9), "CNPJ inválido.", ".. Digito calculado: ");
}

Verdict CheckCAEPF(Candidate& candidate) {
  if (!FitsDigits(candidate, 14)) return {"CAEPF deve ter 14 dígitos. (Apenas números)"};
  if (candidate.number == "00000000000000") return {"CAEPF inválido."};
  const int digits = (StrToInt(TwoDigits(Left(candidate.number, 12), 9)) + 12) % 100;
  return ExpectEnding(candidate.number, Poem_Zeros(digits, 2), "CAEPF inválido.", ".. Digito calculado: ");
}

Verdict CheckPIS(Candidate& candidate) {
  if (!FitsDigits(candidate, 11)) return {"PIS deve ter 11 dígitos. (Apenas números)"};
  return ExpectEnding(candidate.number, Modulo11(WithoutLast(candidate.number)), "PIS inválido.", kComputedDigit);
}

Verdict JudgeUF(std::string_view UF) { return {ValidarUF(UF) ? "" : "UF inválido: " + std::string(UF)}; }

Verdict CheckUF(Candidate& candidate) { return JudgeUF(candidate.number); }

Verdict CheckSuframa(Candidate& candidate) {
  const std::string& number = candidate.number;
  if (number.size() < 9 || !StrIsNumber(number))
    return {"Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"};
  return ExpectEnding(Left(number, 9), Modulo11(Left(number, 8)), "Número SUFRAMA inválido.", " Dígito calculado: ");
}

Verdict CheckCEP(Candidate& candidate) {
  if (!FitsDigits(candidate, 8)) return {"CEP deve ter 8 dígitos. (Apenas números)"};
  const std::string UF = Trim(candidate.UF);
  if (!UF.empty() && !ValidarUF(UF)) return JudgeUF(UF);
  const int prefix = StrToInt(Left(candidate.number, 3));
  const auto matches = [&](const PostalArea& area) {
    return area.prefixes.Holds(prefix) && (UF.empty() || area.UF == UF);
  };
  if (std::ranges::any_of(kPostalAreas, matches)) return {};
  return {UF.empty() ? "CEP inválido !" : "CEP inválido para " + UF + " !"};
}

Verdict CheckCheque(Candidate& candidate) {
  const std::string& number = candidate.number;
  if (!StrIsNumber(number)) return {"Digite apenas os números do Cheque"};
  return ExpectEnding(number, Modulo11(WithoutLast(number)), "Número de Cheque inválido.", ".. Dígito correto: ");
}

Verdict CheckCreditCard(Candidate& candidate) {
  const std::string& number = candidate.number;
  if (!StrIsNumber(number)) return {"Cartão deve ter apenas Números"};
  // The doubling starts at the first digit, whatever the length.
  const std::string reversed(number.rbegin() + 1, number.rend());
  const int digit = TZUZeCalcDigito{2, 1, 0, frModulo10}.Calcular(reversed).DigitoFinal;
  return ExpectEnding(number, std::to_string(digit), "Numero do Cartão Inválido.", kComputedDigit);
}

Verdict CheckGTIN(Candidate& candidate) {
  const std::string& number = candidate.number;
  if (!StrIsNumber(number)) return {"Código GTIN inválido, o código GTIN deve conter somente números."};
  if (!OneOf(number.size(), 8U, 12U, 13U, 14U)) {
    return {"Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."};
  }
  const std::string base = ZeroFill(WithoutLast(number), 13);
  int sum = 0;
  for (std::size_t i = 0; i < base.size(); ++i) sum += (base[i] - '0') * (i % 2 == 0 ? 3 : 1);
  return ExpectEnding(number, std::to_string((10 - sum % 10) % 10), "Código GTIN inválido.", " Dígito calculado: ");
}

Verdict CheckGTINPrefix(Candidate& candidate) {
  Verdict verdict = CheckGTIN(candidate);
  if (!verdict.problem.empty()) return verdict;
  const std::string gtin14 = ZeroFill(candidate.number, 14);
  const bool gtin8 = gtin14.starts_with("000000");
  const int prefix = StrToInt(gtin14.substr(gtin8 ? 6 : 1, 3));
  if (InRanges(prefix, kGs1Prefixes)) return verdict;
  return {fmt::format(R"(Prefixo "{}" do GTIN "{}" informado inválido)", prefix, candidate.as_given), verdict.digits};
}

Verdict CheckRenavam(Candidate& candidate) {
  if (!FitsDigits(candidate, 11)) return {"RENAVAM deve ter 11 dígitos. (Apenas números)"};
  return ExpectEnding(candidate.number, Modulo11(WithoutLast(candidate.number)), "RENAVAM inválido.", kComputedDigit);
}

Verdict CheckDrivingLicence(Candidate& candidate) {
  const std::string& number = candidate.number;
  if (number.size() != 11 || !StrIsNumber(number)) return {"C.N.H. deve ter 11 dígitos. (Apenas números)"};
  if (IsOneRepeatedDigit(number)) return {"C.N.H. não deve conter números repetidos !"};
  const int first = Weigh(Left(number, 9), 1, 9).ModuloFinal;
  const int correction = first == 10 ? -2 : 0;
  const int second = (Weigh(Left(number, 9), 9, 1).ModuloFinal + correction + 11) % 11;
  return ExpectEnding(number, fmt::format("{}{}", first % 10, second % 10), "C.N.H. Inválida !!", {});
}

Verdict CheckPlate(Candidate& candidate) {
  if (candidate.number.size() == 7 && IsAlphanumeric(candidate.number)) return {};
  return {"Placa deve ter 7 dígitos. (Somente letras e números)"};
}

Verdict CheckHealthCard(Candidate& candidate) {
  if (!candidate.FitTo(15)) return {"O número do Cartão Nacional do SUS deve ter 15 dígitos"};
  return {IsHealthCard(candidate.number) ? "" : "O número do Cartão Nacional do SUS informado é inválido!"};
}

Verdict CheckEmail(Candidate& candidate) {
  if (Length(candidate.as_given) < 8) return {"e-mail não pode conter menos do que 8 caracteres!"};
  return {IsEmailAddress(candidate.as_given) ? "" : "e-mail inválido!"};
}

}  // namespace zarvo::dfe
