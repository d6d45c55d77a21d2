// The codes in which the host names enumerated values. Most are the layout's, which hosts may also write without the
// zeros in front or with blanks around (see SameCode); these tables hold the others.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/code_table.h"
#include "nfe_api/library.h"

namespace zarvo::nfe_api {

inline constexpr auto kHostIntermediary = Codes<TindIntermed>(
    "TindIntermed", {{iiSemOperacao, "0"}, {iiOperacaoSemIntermediador, "1"}, {iiOperacaoComIntermediador, "2"}});

/// "61" is for fuels alone; on other goods it has always meant "60". Where the layout gives one code to several
/// situations, Decode takes the first, which is the plain one.
inline constexpr auto kHostIcmsSituation =
    Codes<TCSTIcms>("TCSTIcms", {{cst60, "61"}, {cstPart10, "P10"}, {cstPart90, "P90"}, {cstRep41, "S41"}});

/// Hosts send "05" for the other brands, although the layout has since given that code to one of them.
inline constexpr auto kHostCardBrand = Codes<TdfeBandeiraCartao>("TdfeBandeiraCartao", {{bcOutros, "5"}});

inline constexpr auto kHostTransitDocument = Codes<TtpGuia>("TtpGuia", {{tpgNenhum, "0"}});

constexpr TdfeIndicadorPagamento PaymentIndicator(std::int32_t code) {
  switch (code) {
    case 0: return ipVista;
    case 1: return ipPrazo;
    case 9: return ipNenhum;
    default: return ipOutras;
  }
}

/// The value of the first entry of the tables, in their order, whose code `code` is, as SameCode reads it.
template <typename Enum, std::size_t... N>
std::optional<Enum> Decode(std::string_view code, const CodeTable<Enum, N>&... tables) {
  std::optional<Enum> value;
  const auto look_up = [&](const auto& table) {
    for (const CodeEntry<Enum>& entry : table.entries) {
      if (!value && SameCode(entry.code, code)) value = entry.value;
    }
  };
  (look_up(tables), ...);
  return value;
}

/// Stores that value in the field that `name` names in the current note, such as "CST do PIS do item 2". An unlisted
/// code is refused, and so is a blank one, unless the host gave the field its code before: a blank then keeps it.
template <typename Enum, std::size_t... N>
void SetCode(Enum& field, const std::string& name, std::string_view code, const CodeTable<Enum, N>&... tables) {
  std::set<std::string>& given = TheLibrary().given_codes;
  const auto taken = [&] {
    std::vector<std::string_view> codes;
    (std::ranges::transform(tables.entries, std::back_inserter(codes), &CodeEntry<Enum>::code), ...);
    return TakenCodes(codes);
  };
  if (IsBlank(code)) {
    if (given.contains(name)) return;
    throw EConvertError(fmt::format("Informe o código de {}. Aceitos: {}.", name, taken()));
  }
  const std::optional<Enum> value = Decode(code, tables...);
  if (!value) throw EConvertError(fmt::format("Código inválido para {}: \"{}\". Aceitos: {}.", name, code, taken()));
  field = *value;
  given.insert(name);
}

template <typename Enum, std::size_t... N>
void SetCode(Enum& field, const std::string& name, std::int32_t code, const CodeTable<Enum, N>&... tables) {
  SetCode(field, name, std::to_string(code), tables...);
}

}  // namespace zarvo::nfe_api
