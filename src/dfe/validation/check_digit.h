// The weighted sums behind the check digits of Brazilian document numbers.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

enum class TZUZeCalcDigFormula { frModulo11, frModulo10PIS, frModulo10 };
using enum TZUZeCalcDigFormula;

/// Weighs a number from its last character on, with multipliers that run from the initial to the final one and begin
/// again. A letter counts as its distance from "0": "A" is 17.
struct TZUZeCalcDigito {
  struct Result {
    int DigitoFinal = 0;
    int ModuloFinal = 0;
    int SomaDigitos = 0;
  };

  int MultiplicadorInicial = 2;
  int MultiplicadorFinal = 9;
  int MultiplicadorAtual = 0;  ///< The one to start with, when it lies between the other two.
  TZUZeCalcDigFormula FormulaDigito = frModulo11;

  Result Calcular(std::string_view number) const;
};

/// The modulus-11 digit, as text.
std::string Modulo11(std::string_view number, int first_weight = 2, int last_weight = 9);

}  // namespace zarvo::dfe
