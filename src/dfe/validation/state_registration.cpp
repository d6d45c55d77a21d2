// The state registrations (inscrição estadual): every state has its own forms and its own arithmetic.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/validation/number_rules.h"

namespace zarvo::dfe {
namespace {

enum class Method {
  kComplement,        ///< The modulus less the remainder of the weighted sum.
  kCrossSum,          ///< The same, but a product counts by the sum of its digits.
  kRemainder,         ///< The remainder itself.
  kTenfoldRemainder,  ///< The remainder of ten times the sum.
};
using enum Method;

/// From the left, over the whole registration.
using Weights = std::array<int, 14>;

struct DigitRule {
  Weights weights;
  Method method = kComplement;
  int modulus = 11;
  int for_ten = 0;     ///< The digit that stands for a result of 10.
  int for_eleven = 0;  ///< Likewise for 11.
  int addend = 0;      ///< Added to the sum.
};

constexpr DigitRule kUsualNine{{9, 8, 7, 6, 5, 4, 3, 2}};
constexpr DigitRule kTenfoldNine{kUsualNine.weights, kTenfoldRemainder};
constexpr DigitRule kFirstOfNine{{8, 7, 6, 5, 4, 3, 2}};
constexpr DigitRule kFirstOfThirteen{{4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}};
constexpr DigitRule kSecondOfThirteen{{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}};

struct Form {
  std::string_view UF;
  /// One position after the other: "d" any digit, "X" and "Y" the check digits, a list or a range in brackets, or the
  /// very character.
  std::string_view shape;
  DigitRule x = kUsualNine;
  std::optional<DigitRule> y;
};

/// Of a state's two forms, the first applies only to a number of its length (in SP: with its "P").
constexpr Form kForms[] = {
    {"AC", "01ddddddX"},
    {"AC", "01dddddddddXY", kFirstOfThirteen, kSecondOfThirteen},
    {"AL", "24ddddddX", kTenfoldNine},
    {"AM", "ddddddddX"},
    {"AP", "03ddddddX"},
    {"BA", "dddddddYX", kFirstOfNine, DigitRule{{9, 8, 7, 6, 5, 4, 3, 0, 2}}},
    {"CE", "0dddddddX"},
    {"DF", "0[7,8]dddddddddXY", kFirstOfThirteen, kSecondOfThirteen},
    {"ES", "ddddddddX"},
    {"GO", "[1,2]dddddddX"},
    {"MA", "12ddddddX"},
    {"MG",
     "dddddddddddXY",
     {{1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2}, kCrossSum, 10},
     DigitRule{{3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}}},
    {"MS", "28ddddddX"},
    {"MT", "ddddddddddX", {{3, 2, 9, 8, 7, 6, 5, 4, 3, 2}}},
    {"PA", "[1,7][5,6,7,8,9]ddddddX"},
    {"PB", "16ddddddX"},
    {"PE", "18[1-9]ddddddddddX", {.weights = {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}, .for_eleven = 1}},
    {"PE", "dddddddXY", kFirstOfNine, kUsualNine},
    {"PI", "19ddddddX"},
    {"PR", "ddddddddXY", {{3, 2, 7, 6, 5, 4, 3, 2}}, DigitRule{{4, 3, 2, 7, 6, 5, 4, 3, 2}}},
    {"RJ", "[1,7,8,9]ddddddX", {{2, 7, 6, 5, 4, 3, 2}}},
    {"RN", "20ddddddX", kTenfoldNine},
    {"RN", "20dddddddX", {{10, 9, 8, 7, 6, 5, 4, 3, 2}, kTenfoldRemainder}},
    {"RO", "[1-9]dddddddX", {.weights = {0, 0, 0, 6, 5, 4, 3, 2}, .for_eleven = 1}},
    {"RO", "dddddddddddddX", {.weights = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, .for_eleven = 1}},
    {"RR", "24ddddddX", {{1, 2, 3, 4, 5, 6, 7, 8}, kRemainder, 9}},
    {"RS", "dddddddddX", {{2, 9, 8, 7, 6, 5, 4, 3, 2}}},
    {"SC", "ddddddddX"},
    {"SE", "ddddddddX"},
    {"SP", "PddddddddXddd", {{0, 1, 3, 4, 5, 6, 7, 8, 10}, kRemainder}},
    {"SP",
     "ddddddddXddY",
     {{1, 3, 4, 5, 6, 7, 8, 10}, kRemainder},
     DigitRule{{3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}, kRemainder}},
    {"TO", "29[0,9][1,2,3,9]ddddddX", {{9, 8, 0, 0, 7, 6, 5, 4, 3, 2}}},
    {"TO", "ddddddddX"},
};

/// What each position may hold, in the words of the messages: "0-9", "1,7", "2", "DVX" or "DVY".
std::vector<std::string_view> Positions(std::string_view shape) {
  std::vector<std::string_view> positions;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    switch (shape[i]) {
      case 'd': positions.emplace_back("0-9"); break;
      case 'X': positions.emplace_back("DVX"); break;
      case 'Y': positions.emplace_back("DVY"); break;
      case '[':
        positions.push_back(shape.substr(i + 1, shape.find(']', i) - i - 1));
        i = shape.find(']', i);
        break;
      default: positions.push_back(shape.substr(i, 1));
    }
  }
  return positions;
}

bool Admits(std::string_view position, char c) {
  if (position.starts_with("DV")) return IsDigit(c);
  if (Contains(position, "-")) return c >= position.front() && c <= position.back();
  return position.find(c) != position.npos;
}

/// Abroad there is no form: the result then has no positions.
Form ChooseForm(std::string_view UF, std::string_view number) {
  Form chosen;
  for (const Form& form : kForms) {
    if (form.UF != UF) continue;
    chosen = form;
    if (UF == "SP" ? number.starts_with('P') : number.size() == Positions(form.shape).size()) break;
  }
  return chosen;
}

/// Some states have lengthened their numbers, or change the arithmetic with the number's range.
void ApplyPeculiarities(Form& form, std::string& number) {
  if (form.UF == "AP" && number < "030190230") {
    const bool second_range = number >= "030170010";
    form.x.addend = second_range ? 9 : 5;
    form.x.for_eleven = second_range ? 1 : 0;
  } else if (form.UF == "BA") {
    number = ZeroFill(number, 9);
    if (Admits("0,1,2,3,4,5,8", number[1])) form.x.modulus = form.y->modulus = 10;
  } else if (form.UF == "GO" && number >= "101031050" && number <= "101199979") {
    form.x.for_ten = 1;
  } else if (form.UF == "MT" && number.size() == 9) {
    number = ZeroFill(number, 11);
  }
}

char CheckDigit(const DigitRule& rule, std::string_view number) {
  int sum = rule.addend;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const int product = (number[i] - '0') * rule.weights[i];
    sum += rule.method == kCrossSum ? product / 10 + product % 10 : product;
  }
  if (rule.method == kTenfoldRemainder) sum *= 10;
  int digit = sum % rule.modulus;
  if (rule.method == kComplement || rule.method == kCrossSum) digit = rule.modulus - digit;
  if (digit >= 10) digit = digit == 10 ? rule.for_ten : rule.for_eleven;
  return static_cast<char>('0' + digit);
}

Verdict CheckAgainst(const Form& form, Candidate& candidate) {
  const std::vector<std::string_view> positions = Positions(form.shape);
  const std::string& number = candidate.number;
  if (!candidate.FitTo(positions.size()) || positions.empty()) {
    return {fmt::format("Tamanho inválido: Esperado {} caracteres, mas foram digitados somente {} caracteres.",
                        positions.size(), number.size())};
  }
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!Admits(positions[i], number[i])) return {fmt::format("Dígito {} deveria ser {} ", i + 1, positions[i])};
  }
  const auto check = [&](const DigitRule& rule, std::string_view position) -> Verdict {
    const char digit = CheckDigit(rule, number);
    const char given = *(number.begin() + (std::ranges::find(positions, position) - positions.begin()));
    return {digit == given ? "" : "Dígito verificador inválido.", std::string(1, digit), ".. Calculado: "};
  };
  const Verdict first = check(form.x, "DVX");
  return first.problem.empty() && form.y ? check(*form.y, "DVY") : first;
}

bool HasGoiasPrefix(std::string_view number) {
  return number.starts_with("10") || number.starts_with("11") || number.starts_with('2');
}

}  // namespace

Verdict CheckStateRegistration(Candidate& candidate) {
  std::string& number = candidate.number;
  if (number == "ISENTO") return {};
  if (candidate.UF.empty()) return {"Informe a UF no campo Complemento"};
  if (!ValidarUF(candidate.UF)) return JudgeUF(candidate.UF);
  if (!std::all_of(number.begin() + (number.starts_with('P') ? 1 : 0), number.end(), IsDigit)) {
    return {"Caracteres inválidos na Inscrição Estadual"};
  }

  Form form = ChooseForm(candidate.UF, number);
  ApplyPeculiarities(form, number);
  Verdict verdict = CheckAgainst(form, candidate);
  if (verdict.problem.empty() && form.UF == "GO" && !HasGoiasPrefix(number)) {
    verdict = {"Prefixo IE Inválido 10 ou 11 / 20 a 29", verdict.digits};
  }
  if (!verdict.problem.empty()) {
    verdict.problem = fmt::format("Insc.Estadual inválida para {} {}", candidate.UF, verdict.problem);
  }
  return verdict;
}

}  // namespace zarvo::dfe
