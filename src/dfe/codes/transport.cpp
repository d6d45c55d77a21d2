/*
 * Turns a unit of measure into its display word through a table of its own, with a fixed text when
 * none is found.
 */
#include "dfe/codes/transport.h"

namespace zarvo::dfe {
namespace {

constexpr auto kUnidMedText = Codes<TUnidMed>(
    "TUnidMed", {{uM3, "M3"}, {uKG, "KG"}, {uTON, "TON"}, {uUNIDADE, "UND"}, {uLITROS, "LT"}, {uMMBTU, "MMBTU"}});

}  // namespace

std::string UnidMedToDescricaoStr(TUnidMed unit) {
  const std::string word = ToCode(kUnidMedText)(unit);
  return word.empty() ? "NÃO DEFINIDO" : word;
}

}  // namespace zarvo::dfe
