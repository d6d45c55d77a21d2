/*
 * Finds states by abbreviation or code with a linear search of one table, on which the other
 * conversions and both checks build.
 */
#include "dfe/codes/states.h"

#include <algorithm>

namespace zarvo::dfe {
namespace {

struct State {
  std::string_view UF;
  int code;
};

constexpr State kStates[] = {{"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53},
                             {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15},
                             {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22}, {"RJ", 33}, {"RN", 24}, {"RS", 43},
                             {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17}};

}  // namespace

// The comparison is exact, so "sp" gives -1 where "SP" gives 35.
int UFtoCUF(std::string_view UF) {
  const auto* state = std::ranges::find(kStates, UF, &State::UF);
  return state == std::end(kStates) ? -1 : state->code;
}

// The maximum turns -1 into 0 and leaves real codes alone.
int UFparaCodigoUF(std::string_view UF) { return std::max(UFtoCUF(UF), 0); }

std::string CUFtoUF(int code) {
  const auto* state = std::ranges::find(kStates, code, &State::code);
  return state == std::end(kStates) ? "" : std::string(state->UF);
}

std::string CodigoUFparaUF(int code) { return code == 90 || code == 91 ? "DF" : CUFtoUF(code); }

// "EX" needs its own test because it has no row.
bool ValidarUF(std::string_view UF) { return UF == "EX" || UFtoCUF(UF) > 0; }

// Goes through `CodigoUFparaUF`, so that 90 and 91 pass too.
bool ValidarCodigoUF(int code) { return !CodigoUFparaUF(code).empty(); }

}  // namespace zarvo::dfe
