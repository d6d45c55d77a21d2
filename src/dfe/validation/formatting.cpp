#include "dfe/validation/formatting.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"
#include "base/text.h"

namespace zarvo::dfe {
namespace {

/// Of the states that have one form only.
constexpr std::pair<std::string_view, std::string_view> kRegistrationMasks[] = {
    {"AC", "**.***.***/***-**"}, {"AL", "*********"},   {"AM", "**.***.***-*"},     {"AP", "*********"},
    {"BA", "*******-**"},        {"CE", "********-*"},  {"DF", "***********-**"},   {"ES", "*********"},
    {"GO", "**.***.***-*"},      {"MA", "*********"},   {"MG", "***.***.***/****"}, {"MS", "**.***.***-*"},
    {"MT", "**********-*"},      {"PA", "**-******-*"}, {"PB", "********-*"},       {"PI", "*********"},
    {"PR", "***.*****-**"},      {"RJ", "**.***.**-*"}, {"RO", "*************-*"},  {"RR", "********-*"},
    {"RS", "***/*******"},       {"SC", "***.***.***"}, {"SE", "**.***.***-*"}};

/// Unlike FormatarMascaraNumerica, keeps the leftmost characters of a value that is too long.
std::string Punctuate(std::string_view value, std::string_view mask) {
  const auto width = static_cast<std::size_t>(std::ranges::count(mask, '*'));
  return FormatarMascaraNumerica(PadLeft(value, width, '0'), mask);
}

std::string WithoutLeadingZeros(const std::string& digits) {
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

std::string_view PhoneMask(std::string_view number, bool had_leading_zero) {
  if (number.size() < 9) return "****-****";
  switch (number.size()) {
    case 9: return "*****-****";
    case 10: return had_leading_zero && number.substr(1, 2) == "00" ? "****-***-****" : "(**)****-****";
    case 11: return "(**)*****-****";
    case 12: return "+**(**)****-****";
    default: return "+**(**)*****-****";
  }
}

}  // namespace

std::string FormatarMascaraNumerica(std::string_view value, std::string_view mask) {
  const std::u32string characters = ToUtf32(Trim(value));
  std::u32string result = ToUtf32(mask);
  auto next = characters.rbegin();
  for (auto place = result.rbegin(); place != result.rend(); ++place) {
    if (*place == U'*') *place = next == characters.rend() ? U'0' : *next++;
  }
  return FromUtf32(result);
}

std::string FormatarCPF(std::string_view value) { return Punctuate(OnlyNumber(value), "***.***.***-**"); }

std::string FormatarCNPJ(std::string_view value) { return Punctuate(OnlyAlphaNum(value), "**.***.***/****-**"); }

std::string FormatarCNPJouCPF(std::string_view value) {
  switch (OnlyAlphaNum(value).size()) {
    case 11: return FormatarCPF(value);
    case 14: return FormatarCNPJ(value);
    default: return std::string(value);
  }
}

std::string FormatarCAEPF(std::string_view value) { return Punctuate(OnlyNumber(value), "***.***.***/***-**"); }

std::string FormatarPIS(std::string_view value) { return Punctuate(Trim(value), "**.*****.***.*"); }

std::string FormatarPlaca(std::string_view value) {
  const std::string plate = UpperCase(Trim(value));
  return Left(plate, 3) + "-" + Mid(plate, 3, 4);
}

std::string FormatarCheque(std::string_view value) { return Punctuate(Trim(value), "******-*"); }

std::string FormatarSUFRAMA(std::string_view value) { return std::string(value); }

std::string FormatarCEP(std::string_view value) {
  const std::string digits = OnlyNumber(value);
  return Punctuate(digits.size() <= 5 ? digits + "000" : digits, "*****-***");
}

std::string FormatarCEP(int value) { return FormatarCEP(std::to_string(value)); }

std::string FormatarFone(std::string_view value, std::string_view default_area_code) {
  const std::string digits = OnlyNumber(value);
  std::string number = WithoutLeadingZeros(digits);
  if (number.empty()) return {};
  if (number.size() <= 9) number.insert(0, Left(default_area_code, 2));
  if (number.size() > 12) number = number.substr(0, 2) + WithoutLeadingZeros(number.substr(2));
  return FormatarMascaraNumerica(number, PhoneMask(number, digits.starts_with('0')));
}

std::string MascaraIE(std::string_view value, std::string_view UF) {
  const std::string state = UpperCase(UF);
  const std::string number = OnlyAlphaNum(value);
  if (state == "PE") return number.size() > 9 ? "**.*.***.*******-*" : "*******-**";
  if (state == "RN") return number.size() > 9 ? "**.*.***.***-*" : "**.***.***-*";
  if (state == "SP") return number.size() > 1 && number[0] == 'P' ? "*-********.*/***" : "***.***.***.***";
  if (state == "TO") return number.size() == 11 ? "**.**.******-*" : "**.***.***-*";
  for (const auto& [listed, mask] : kRegistrationMasks) {
    if (listed == state) return std::string(mask);
  }
  return std::string(number.size(), '*');
}

std::string FormatarIE(std::string_view value, std::string_view UF) {
  if (SameText(Trim(value), "ISENTO")) return std::string(value);
  return FormatarMascaraNumerica(OnlyAlphaNum(value), MascaraIE(value, UF));
}

}  // namespace zarvo::dfe
