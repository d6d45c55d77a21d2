// Amounts written out in Brazilian Portuguese, as cheques and receipts need them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/currency.h"

namespace zarvo::inline base {

/// "mil duzentos e trinta e quatro reais e cinquenta centavos"; the amount is taken to the cent, without its sign.
std::string AmountInWords(Currency amount);

/// The bank of a cheque's CMC7 band: characters 2 to 4 of its 34, blanks aside. Nothing for a band of another shape.
std::optional<int> CMC7Bank(std::string_view band);

}  // namespace zarvo::inline base
