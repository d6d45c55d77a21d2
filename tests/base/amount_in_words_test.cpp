/*
 * Checks amounts spelled out in Portuguese, as on a cheque.
 */
#include "base/amount_in_words.h"

#include <gmock/gmock.h>

namespace zarvo {
namespace {

TEST(AmountInWords, WritesAmountsAsACheque) {
  // The fraction is first rounded to centavos: 2,300,015.995 becomes 2,300,016.00, hence
  // "dezesseis" and no centavos. Exact millions take "de" before "reais".
  const std::pair<Currency, std::string_view> cases[] = {
      {0.01_cur, "um centavo"},
      {1_cur, "um real"},
      {100_cur, "cem reais"},
      {101.10_cur, "cento e um reais e dez centavos"},
      {1234.5_cur, "mil, duzentos e trinta e quatro reais e cinquenta centavos"},
      {2000_cur, "dois mil reais"},
      {1050_cur, "mil e cinquenta reais"},
      {1'000'000_cur, "um milhão de reais"},
      {2'300'015.995_cur, "dois milhões, trezentos mil e dezesseis reais"},
      {0_cur, "zero reais"},
  };
  for (const auto& [amount, words] : cases) EXPECT_EQ(AmountInWords(amount), words);
}

}  // namespace
}  // namespace zarvo
