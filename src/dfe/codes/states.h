// The 27 states: their abbreviations, always in capitals, and their IBGE codes.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

/// The country code of Brazil.
inline constexpr int kBrazil = 1058;

/// -1 for a text that is no state.
int UFtoCUF(std::string_view UF);
/// The same, but 0 for a text that is no state.
int UFparaCodigoUF(std::string_view UF);

/// Empty for a code that is no state's.
std::string CUFtoUF(int code);
/// The same, but the national authority's codes 90 and 91 give its seat, "DF".
std::string CodigoUFparaUF(int code);

/// A state, or "EX" for abroad.
bool ValidarUF(std::string_view UF);
/// A state's code, or one of the national authority's.
bool ValidarCodigoUF(int code);

}  // namespace zarvo::dfe
