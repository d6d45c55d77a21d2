// Numbers laid out by a mask, as printed forms and their settings ask: ",0.00" gives "1.234,50".
#pragma once

#include <string>
#include <string_view>

#include "base/currency.h"
#include "base/decimal.h"

namespace zarvo::inline base {

/// In the mask "0" is a digit, "#" a digit unless it is a needless zero, "." the decimal separator, and a "," anywhere
/// asks for thousands. Other characters, and any between quotes, stand before or after the number. Up to three masks
/// may be joined by ";": for positive values, for negative ones (which then get no sign) and for zero. An empty mask
/// gives as many decimals as the value needs.
std::string FormatFloat(std::string_view mask, double value, Separators separators = kBrazilianSeparators);
std::string FormatFloat(std::string_view mask, Currency value, Separators separators = kBrazilianSeparators);

}  // namespace zarvo::inline base
