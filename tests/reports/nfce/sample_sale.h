// A sale as a shop's till would print it.
#pragma once

#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::test {

inline constexpr const char* kSaleKey = "35260311222333000181650010000010011482913753";

/// Three items, one with a discount, paid in cash and by card; authorised in production, with its QR code.
nfe::TNFe AuthorisedSale();

}  // namespace zarvo::test
