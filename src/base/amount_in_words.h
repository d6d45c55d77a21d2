// Amounts written out in Brazilian Portuguese, as cheques and receipts need them.
#pragma once

#include <string>

#include "base/currency.h"

namespace zarvo::inline base {

/// "mil duzentos e trinta e quatro reais e cinquenta centavos"; the amount is taken to the cent, without its sign.
std::string AmountInWords(Currency amount);

}  // namespace zarvo::inline base
