/*
 * Spells an amount by rounding it to cents, splitting it into whole reais and centavos, and
 * turning each part into words. The whole part is cut into groups of three digits, from trillions
 * down to units, and one helper spells a group of 1 to 999 wherever it stands. The groups are then
 * joined with a comma or "e" according to the value of the last one. A part that is zero adds
 * nothing, so the caller falls back to a fixed text when both are.
 */
#include "base/amount_in_words.h"

#include <array>
#include <cstdint>
#include <vector>

#include "base/decimal.h"
#include "base/text.h"

namespace zarvo::inline base {
namespace {

constexpr std::array<std::string_view, 20> kUnits = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr std::array<std::string_view, 10> kTens = {"",          "",         "vinte",   "trinta",  "quarenta",
                                                    "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr std::array<std::string_view, 10> kHundreds = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

/// 1 to 999.
std::string Below1000(int number) {
  // Exactly 100 is "cem"; "cento" in the table serves only 101 to 199, as in "cento e um".
  if (number == 100) return "cem";
  std::vector<std::string_view> parts;
  if (number >= 100) parts.push_back(kHundreds[static_cast<std::size_t>(number / 100)]);
  const int rest = number % 100;
  // Numbers below 20 have a word of their own, so only from 20 on is the rest split into tens and
  // units.
  if (rest >= 20) {
    parts.push_back(kTens[static_cast<std::size_t>(rest / 10)]);
    if (rest % 10 != 0) parts.push_back(kUnits[static_cast<std::size_t>(rest % 10)]);
  } else if (rest > 0) {
    parts.push_back(kUnits[static_cast<std::size_t>(rest)]);
  }
  std::string result;
  for (const std::string_view part : parts) result += (result.empty() ? "" : " e ") + std::string(part);
  return result;
}

std::string Whole(std::int64_t number) {
  struct Scale {
    std::int64_t value;
    std::string_view one, many;
  };
  static constexpr std::array<Scale, 4> kScales = {{{1'000'000'000'000, "trilhão", "trilhões"},
                                                    {1'000'000'000, "bilhão", "bilhões"},
                                                    {1'000'000, "milhão", "milhões"},
                                                    {1'000, "mil", "mil"}}};
  std::vector<std::pair<std::string, int>> groups;  // words, and the group's own value
  for (const Scale& scale : kScales) {
    // The remainder keeps just this scale's three digits: 1,234,567 gives 1 for the millions and
    // 234 for the thousands.
    const auto count = static_cast<int>(number / scale.value % 1000);
    if (count == 0) continue;
    // One thousand is "mil" without "um", whereas one million is "um milhão".
    const std::string words = scale.value == 1000 && count == 1 ? std::string() : Below1000(count) + " ";
    groups.emplace_back(words + std::string(count == 1 ? scale.one : scale.many), count);
  }
  if (const auto units = static_cast<int>(number % 1000); units > 0) groups.emplace_back(Below1000(units), units);
  std::string result;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) {
      const int value = groups[i].second;
      // The last group takes "e" when it is below 100 or a round hundred: 1,050 is "mil e
      // cinquenta" and 1,200 is "mil e duzentos".
      result += i + 1 == groups.size() && (value < 100 || value % 100 == 0) ? " e " : ", ";
    }
    result += groups[i].first;
  }
  return result;
}

}  // namespace

std::string AmountInWords(Currency amount) {
  // Units are ten-thousandths, so after rounding to cents the division is exact: 1234.50 is
  // 12,345,000 units, 123,450 cents, then 1234 and 50.
  const std::int64_t cents = Abs(RoundTo(amount, 2)).Units() / 100;
  const std::int64_t whole = cents / 100;
  const auto fraction = static_cast<int>(cents % 100);
  std::string result;
  if (whole > 0) {
    result = Whole(whole);
    // Round millions take "de": "um milhão de reais".
    result += whole % 1'000'000 == 0 ? " de " : " ";
    result += whole == 1 ? "real" : "reais";
  }
  if (fraction > 0) {
    if (!result.empty()) result += " e ";
    result += Below1000(fraction) + (fraction == 1 ? " centavo" : " centavos");
  }
  // Reached empty by anything that rounds to zero cents, such as 0.004.
  return result.empty() ? "zero reais" : result;
}

}  // namespace zarvo::inline base
