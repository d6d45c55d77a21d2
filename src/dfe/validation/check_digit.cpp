#include "dfe/validation/check_digit.h"

namespace zarvo::dfe {

TZUZeCalcDigito::Result TZUZeCalcDigito::Calcular(std::string_view number) const {
  const int step = MultiplicadorInicial > MultiplicadorFinal ? -1 : 1;
  const bool resumes = MultiplicadorAtual >= MultiplicadorInicial && MultiplicadorAtual <= MultiplicadorFinal;
  int multiplier = resumes ? MultiplicadorAtual : MultiplicadorInicial;
  int sum = 0;
  for (auto c = number.rbegin(); c != number.rend(); ++c) {
    const int product = (*c - '0') * multiplier;
    sum += FormulaDigito == frModulo10 ? product / 10 + product % 10 : product;
    multiplier = multiplier == MultiplicadorFinal ? MultiplicadorInicial : multiplier + step;
  }
  const int modulus = FormulaDigito == frModulo10 ? 10 : 11;
  const int remainder = sum % modulus;
  const int digit = modulus - remainder;
  return {.DigitoFinal = digit > 9 ? 0 : digit, .ModuloFinal = remainder, .SomaDigitos = sum};
}

std::string Modulo11(std::string_view number, int first_weight, int last_weight) {
  return std::to_string(TZUZeCalcDigito{first_weight, last_weight}.Calcular(number).DigitoFinal);
}

}  // namespace zarvo::dfe
