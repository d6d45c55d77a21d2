#include "dfe/validation/field_checks.h"

#include <algorithm>
#include <cstdlib>

#include "base/code_table.h"
#include "base/text.h"
#include "dfe/validation/check_digit.h"
#include "dfe/validation/number_range.h"
#include "platform/clock.h"

namespace zarvo::dfe {
namespace {

/// The central bank's codes, in order. Some of them break the check-digit rule.
constexpr int kCountries[] = {
    132,  175,  230,  310,  370,  400,  418,  434,  477,  531,  590,  639,  647,  655,  698,  699,  728,  736,  779,
    809,  817,  833,  850,  876,  884,  906,  930,  973,  981,  990,  1015, 1058, 1082, 1112, 1155, 1198, 1279, 1376,
    1414, 1457, 1490, 1504, 1508, 1511, 1538, 1546, 1589, 1600, 1619, 1635, 1651, 1694, 1732, 1775, 1830, 1872, 1902,
    1937, 1953, 1961, 1988, 1996, 2003, 2291, 2321, 2356, 2399, 2402, 2437, 2445, 2453, 2461, 2470, 2496, 2518, 2534,
    2550, 2593, 2674, 2712, 2755, 2810, 2852, 2895, 2917, 2933, 2976, 3018, 3050, 3093, 3131, 3174, 3255, 3298, 3310,
    3344, 3379, 3417, 3450, 3514, 3557, 3573, 3595, 3611, 3654, 3697, 3727, 3751, 3794, 3832, 3867, 3913, 3964, 3999,
    4030, 4111, 4200, 4235, 4260, 4278, 4316, 4340, 4383, 4405, 4421, 4456, 4472, 4499, 4502, 4525, 4553, 4588, 4618,
    4642, 4677, 4723, 4740, 4766, 4774, 4855, 4880, 4885, 4901, 4936, 4944, 4952, 4979, 4985, 4995, 5010, 5053, 5070,
    5088, 5118, 5177, 5215, 5258, 5282, 5312, 5355, 5380, 5428, 5452, 5487, 5517, 5568, 5665, 5738, 5754, 5762, 5780,
    5800, 5860, 5894, 5932, 5991, 6033, 6076, 6114, 6238, 6254, 6289, 6408, 6475, 6602, 6653, 6700, 6750, 6769, 6777,
    6781, 6858, 6874, 6904, 6912, 6955, 6971, 6980, 6998, 7005, 7056, 7102, 7153, 7200, 7285, 7315, 7358, 7370, 7412,
    7447, 7480, 7501, 7544, 7560, 7595, 7600, 7641, 7676, 7706, 7722, 7765, 7803, 7820, 7838, 7889, 7919, 7951, 8001,
    8052, 8109, 8150, 8206, 8230, 8249, 8273, 8281, 8311, 8338, 8451, 8478, 8486, 8508, 8583, 8630, 8664, 8702, 8737,
    8885, 8907, 8958, 9903, 9946, 9950, 9970};

constexpr NumberRange kServiceItems[] = {
    {101, 108},   {201},        {302, 305}, {401, 423},   {501, 509},   {601, 605},   {701, 713},
    {716, 722},   {801, 802},   {901, 903}, {1001, 1010}, {1101, 1104}, {1201, 1217}, {1302, 1305},
    {1401, 1413}, {1501, 1518}, {1601},     {1701, 1706}, {1708, 1724}, {1801},       {1901},
    {2001, 2003}, {2101},       {2201},     {2301},       {2401},       {2501, 2504}, {2601},
    {2701},       {2801},       {2901},     {3001},       {3101},       {3201},       {3301},
    {3401},       {3501},       {3601},     {3701},       {3801},       {3901},       {4001}};

/// Whether the number ends in the modulus-11 digit of what stands before it.
bool EndsInCheckDigit(std::string_view digits, int first_weight = 2, int last_weight = 9) {
  return digits.ends_with(Modulo11(digits.substr(0, digits.size() - 1), first_weight, last_weight));
}

bool StartsWithRecentYear(std::string_view digits, int tolerance) {
  return std::abs(StrToInt(digits.substr(0, 2)) - platform::Now().Year() % 100) <= tolerance;
}

}  // namespace

int ValidarCodigoPais(int code) {
  if (code < 0) return -1;
  if (std::ranges::binary_search(kCountries, code % 10'000)) return 1;
  return EndsInCheckDigit(IntToStrZero(code, 4)) ? 0 : -1;
}

bool ValidarISUF(std::string_view ISUF) {
  const std::string_view number = ISUF.substr(0, 9);
  return number.size() == 9 && StrIsNumber(number) && EndsInCheckDigit(number);
}

bool ValidarModeloRefNF(int model, LayoutVersion version) {
  return model == 1 || (model == 2 && version >= kLayout400);
}

bool ValidarItemListaServico(int item) { return InRanges(item, kServiceItems); }

bool ValidarNumeroDI(std::string_view number) {
  return number.size() == 12 && StrIsNumber(number) && StartsWithRecentYear(number, 1);
}

bool ValidarNumeroDIComDV(std::string_view number) {
  const std::string digits = OnlyNumber(number);
  return OneOf(digits.size(), 11U, 12U) && OneOf(digits[0], '2', '4') && StartsWithRecentYear(digits.substr(1), 1) &&
         EndsInCheckDigit(digits);
}

bool ValidarNumeroRE(std::string_view number) {
  return number.empty() || number == "000000000000" || (ValidarNumeroDI(number) && !number.ends_with("000"));
}

bool ValidarNumeroDrawback(std::string_view number) {
  std::string digits = OnlyNumber(number);
  if (digits.size() == 11) digits.erase(0, 2);  // The century.
  return digits.size() == 9 && StartsWithRecentYear(digits, 2) && EndsInCheckDigit(digits);
}

bool ValidarNumeroRECOPI(std::string_view number) {
  const std::string digits = OnlyNumber(number);
  return digits.size() == 20 && EndsInCheckDigit(Left(digits, 19), 1, 18) && EndsInCheckDigit(digits, 1, 19);
}

bool ValidarNVE(std::string_view NVE) {
  return NVE.size() == 6 && IsLetter(NVE[0]) && IsLetter(NVE[1]) && StrIsNumber(NVE.substr(2));
}

std::string ExecutarAjusteTagNro(bool zero_fill, std::string_view nro) {
  const std::string number = Trim(nro);
  return zero_fill && StrIsNumber(number) ? ZeroFill(number, 3) : number;
}

}  // namespace zarvo::dfe
