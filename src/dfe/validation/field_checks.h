// The checks that the writers and the business rules apply to single fields. None of them raises.
#pragma once

#include <string>
#include <string_view>

#include "dfe/codes/layout_version.h"

namespace zarvo::dfe {

/// 1 for a listed country; for an unlisted one 0 when its check digit is right, else -1.
int ValidarCodigoPais(int code);
/// A SUFRAMA registration.
bool ValidarISUF(std::string_view ISUF);
/// The model of a referenced paper note.
bool ValidarModeloRefNF(int model, LayoutVersion version);
/// An item of the municipal service list, without its dot: 1401 for 14.01.
bool ValidarItemListaServico(int item);

// Import and export numbers carry a year, which must be close to the present one.

bool ValidarNumeroDI(std::string_view number);
bool ValidarNumeroDIComDV(std::string_view number);
/// Also accepts no number, and one of zeros.
bool ValidarNumeroRE(std::string_view number);
bool ValidarNumeroDrawback(std::string_view number);

bool ValidarNumeroRECOPI(std::string_view number);
bool ValidarNVE(std::string_view NVE);

/// A house number, trimmed, and with `zero_fill` brought to three digits.
std::string ExecutarAjusteTagNro(bool zero_fill, std::string_view nro);

}  // namespace zarvo::dfe
