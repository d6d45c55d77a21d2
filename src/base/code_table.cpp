/*
 * Compares codes and words the messages about them for the converters built from code tables. The
 * list of accepted codes relies on the same comparison as the matching, so codes that read alike
 * are named once.
 */
#include "base/code_table.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/exception.h"

namespace zarvo::inline base {
namespace {

std::string_view WithoutLeadingZeros(std::string_view number) {
  // For nothing but zeros the search gives npos, which substr would refuse; the minimum yields an
  // empty text, so "0" equals "00".
  return number.substr(std::min(number.find_first_not_of('0'), number.size()));
}

}  // namespace

bool SameCode(std::string_view listed, std::string_view text) {
  text = Trimmed(text);
  if (StrIsNumber(listed) && StrIsNumber(text)) return WithoutLeadingZeros(listed) == WithoutLeadingZeros(text);
  return SameText(listed, text);
}

std::string TakenCodes(std::span<const std::string_view> codes) {
  std::string names;
  for (std::size_t at = 0; at < codes.size(); ++at) {
    const std::string_view code = codes[at];
    // Compares with the earlier codes only, so the first spelling stays: "1", "01" gives "1".
    if (code.empty() ||
        std::ranges::any_of(codes.first(at), [&](std::string_view earlier) { return SameCode(earlier, code); })) {
      continue;
    }
    names.append(names.empty() ? "" : ", ").append(code);
  }
  return names;
}

void RaiseUnlistedCode(std::string_view type_name, std::string_view code) {
  throw EZUZeException(fmt::format("Valor string inválido para {}: {}", type_name, code));
}

void RaiseUnlistedName(std::string_view code, std::string_view taken) {
  throw EZUZeException(fmt::format("Valor não aceito: \"{}\". Aceitos: {}.", code, taken));
}

}  // namespace zarvo::inline base
