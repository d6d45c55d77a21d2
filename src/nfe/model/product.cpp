/*
 * Turns a vehicle's stored fuel code into the text that is printed, by using the parsed number as
 * a position in a fixed table.
 */
#include "nfe/model/product.h"

#include <array>
#include <string_view>

#include "base/text.h"

namespace zarvo::nfe {

std::string TveicProd::CombDescricao() const {
  // The order is the lookup: code n sits at index n - 1, so an entry cannot be moved or dropped.
  static constexpr auto kFuels = std::to_array<std::string_view>({
      "01 - ALCOOL",
      "02 - GASOLINA",
      "03 - DIESEL",
      "04 - GASOGENIO",
      "05 - GAS METANO",
      "06 - ELETRICO/FONTE INTERNA",
      "07 - ELETRICO/FONTE EXTERNA",
      "08 - GASOL/GAS NATURAL COMBUSTIVEL",
      "09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
      "10 - DIESEL/GAS NATURAL COMBUSTIVEL",
      "11 - VIDE/CAMPO/OBSERVACAO",
      "12 - ALCOOL/GAS NATURAL VEICULAR",
      "13 - GASOLINA/GAS NATURAL VEICULAR",
      "14 - DIESEL/GAS NATURAL VEICULAR",
      "15 - GAS NATURAL VEICULAR",
      "16 - ALCOOL/GASOLINA",
      "17 - GASOLINA/ALCOOL/GAS NATURAL",
      "18 - GASOLINA/ELETRICO",
  });
  // Unreadable text becomes 0, which fails the range check and comes back unchanged; "2" and "02"
  // both give index 1.
  const int code = StrToIntDef(tpComb, 0);
  return code >= 1 && code <= std::ssize(kFuels) ? std::string(kFuels.at(code - 1)) : tpComb;
}

}  // namespace zarvo::nfe
