// Document numbers with their usual punctuation, as printed forms show them. Nothing here checks or fails: a short
// number gets leading zeros.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

/// Fills the mask's "*" from the right; what does not fit is lost on the left.
std::string FormatarMascaraNumerica(std::string_view value, std::string_view mask);

std::string FormatarCPF(std::string_view value);
std::string FormatarCNPJ(std::string_view value);
/// A value with the length of neither is returned as it is.
std::string FormatarCNPJouCPF(std::string_view value);
std::string FormatarCAEPF(std::string_view value);
std::string FormatarPIS(std::string_view value);
std::string FormatarPlaca(std::string_view value);
std::string FormatarCheque(std::string_view value);
/// A SUFRAMA number has no punctuation.
std::string FormatarSUFRAMA(std::string_view value);

/// Up to five digits are a code of the old, short kind, and get "-000".
std::string FormatarCEP(std::string_view value);
std::string FormatarCEP(int value);

/// Empty for no number. The area code is put before a number that has none.
std::string FormatarFone(std::string_view value, std::string_view default_area_code = {});

std::string MascaraIE(std::string_view value, std::string_view UF);
std::string FormatarIE(std::string_view value, std::string_view UF);

}  // namespace zarvo::dfe
