// The codes that an enumeration has in a layout, said once, and the converters made from them:
//
//   enum class TZUZeTipoAmbiente { taProducao, taHomologacao };
//   using enum TZUZeTipoAmbiente;
//   inline constexpr auto kTipoAmbiente =
//       Codes<TZUZeTipoAmbiente>("TZUZeTipoAmbiente", {{taProducao, "1"}, {taHomologacao, "2"}});
//   inline constexpr auto TpAmbToStr = ToCode(kTipoAmbiente);
//   inline constexpr auto StrToTpAmb = Lenient(kTipoAmbiente);
//
// A converter from text also knows the way back, so it is all that a binder needs for an enumerated field.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace zarvo::inline base {

template <typename Enum>
struct CodeEntry {
  Enum value;
  std::string_view code;
};

/// Several values may share a code. A value may stand again further down, with another code that is read as it.
template <typename Enum, std::size_t N>
struct CodeTable {
  std::string_view type_name;
  std::array<CodeEntry<Enum>, N> entries;
};

template <typename Enum, std::size_t N>
constexpr CodeTable<Enum, N> Codes(std::string_view type_name, const CodeEntry<Enum> (&entries)[N]) {
  return {type_name, std::to_array(entries)};
}

/// Converts a value to its code; a value that is not listed gives the empty text.
template <typename Enum>
class ToCode {
 public:
  template <std::size_t N>
  constexpr explicit ToCode(const CodeTable<Enum, N>& table) : entries_(table.entries) {}

  std::string operator()(Enum value) const { return std::string(Code(value)); }

  constexpr std::string_view Code(Enum value) const {
    for (const CodeEntry<Enum>& entry : entries_) {
      if (entry.value == value) return entry.code;
    }
    return {};
  }

 private:
  std::span<const CodeEntry<Enum>> entries_;
};

/// Raises EZUZeException, naming the type and the text.
[[noreturn]] void RaiseUnlistedCode(std::string_view type_name, std::string_view code);
/// Raises EZUZeException, naming the text and the codes that are taken instead.
[[noreturn]] void RaiseUnlistedName(std::string_view code, std::string_view taken);

/// Whether `text` stands for the code `listed`: in any letter case, past the blanks around it, and, where both are
/// numbers, with or without zeros in front ("4" and " 04" are "04").
bool SameCode(std::string_view listed, std::string_view text);

/// The codes, each once as SameCode reads them, in their order, for a message. The empty code, which a blank text
/// gives, goes unsaid.
std::string TakenCodes(std::span<const std::string_view> codes);

/// How a converter from text matches, and what it makes of a text that matches nothing.
enum class Reading {
  kLenient,  ///< as SameCode; the first value
  kStrict,   ///< exactly; raises
  kListed,   ///< as SameCode; raises, naming what it takes
};

/// Converts a code to its value; made by Lenient, Strict or Listed.
template <typename Enum>
struct FromCode {
  std::string_view type_name;
  std::span<const CodeEntry<Enum>> entries;
  ToCode<Enum> inverse;
  Reading reading;
  bool (*yields)() = nullptr;  ///< While this holds, `substitute` converts instead; see Conditional.
  const FromCode* substitute = nullptr;

  /// None for an unlisted text, for callers that must tell.
  std::optional<Enum> Find(std::string_view code) const {
    if (yields && yields()) return substitute->Find(code);
    std::optional<Enum> found;
    for (const CodeEntry<Enum>& entry : entries) {
      if (reading == Reading::kStrict && entry.code == code) return entry.value;
      if (reading != Reading::kStrict && SameCode(entry.code, code)) found = entry.value;
    }
    return found;
  }

  Enum operator()(std::string_view code) const {
    if (yields && yields()) return (*substitute)(code);
    const std::optional<Enum> value = Find(code);
    if (!value && reading == Reading::kStrict) RaiseUnlistedCode(type_name, code);
    if (!value && reading == Reading::kListed) RaiseUnlistedName(code, TakenNames());
    return value.value_or(entries.front().value);
  }

  /// The table's codes, as TakenCodes gives them.
  std::string TakenNames() const {
    std::vector<std::string_view> codes;
    for (const CodeEntry<Enum>& entry : entries) codes.push_back(entry.code);
    return TakenCodes(codes);
  }
};

/// Reads as SameCode does, lets the last match win, and gives the table's first value for an unlisted text.
template <typename Enum, std::size_t N>
constexpr FromCode<Enum> Lenient(const CodeTable<Enum, N>& table) {
  return {table.type_name, table.entries, ToCode(table), Reading::kLenient};
}

/// Matches exactly, lets the first match win, and raises for an unlisted text.
template <typename Enum, std::size_t N>
constexpr FromCode<Enum> Strict(const CodeTable<Enum, N>& table) {
  return {table.type_name, table.entries, ToCode(table), Reading::kStrict};
}

/// Reads as Lenient does, but raises for an unlisted text, naming the codes that it takes: for the names and codes
/// that hosts pass, whose first value would give a signed document another tax or another meaning.
template <typename Enum, std::size_t N>
constexpr FromCode<Enum> Listed(const CodeTable<Enum, N>& table) {
  return {table.type_name, table.entries, ToCode(table), Reading::kListed};
}

/// For a rule that is known only at run time: `special` while `condition` holds, else `usual`. The way back is always
/// that of `special`.
template <typename Enum>
constexpr FromCode<Enum> Conditional(bool (*condition)(), const FromCode<Enum>& special, const FromCode<Enum>& usual) {
  return {usual.type_name, usual.entries, special.inverse, usual.reading, condition, &special};
}

/// Whether `value` equals any of the others: `OneOf(icms.CST, cst10, cst30, cst70)`.
template <typename Value, typename... Candidates>
constexpr bool OneOf(const Value& value, const Candidates&... candidates) {
  return ((value == candidates) || ...);
}

}  // namespace zarvo::inline base
