#include "base/number_mask.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace zarvo::inline base {
namespace {

/// One of the parts between the ";" of a mask.
struct Layout {
  std::string prefix;
  std::string suffix;
  std::string whole;     ///< The placeholders before the point.
  std::string fraction;  ///< And after it.
  bool has_point = false;
  bool grouped = false;

  bool HasNumber() const { return has_point || !whole.empty(); }
  bool IsEmpty() const { return !HasNumber() && prefix.empty(); }
  std::size_t LeastWholeDigits() const { return whole.size() - std::min(whole.find('0'), whole.size()); }
  std::size_t LeastDecimals() const { return fraction.rfind('0') + 1; }

  void AddLiteral(char c) { (HasNumber() ? suffix : prefix) += c; }
  void Add(char c) {
    if (c == '0' || c == '#') {
      (has_point ? fraction : whole) += c;
    } else if (c == '.') {
      has_point = true;
    } else if (c == ',') {
      grouped = true;
    } else {
      AddLiteral(c);
    }
  }
};

std::vector<Layout> Parse(std::string_view mask) {
  std::vector<Layout> layouts(1);
  char quote = '\0';
  for (const char c : mask) {
    if (quote != '\0' && c != quote) {
      layouts.back().AddLiteral(c);
    } else if (c == '"' || c == '\'') {
      quote = quote == '\0' ? c : '\0';
    } else if (c == ';') {
      layouts.emplace_back();
    } else {
      layouts.back().Add(c);
    }
  }
  return layouts;
}

/// `digits` is an unsigned number with "." and as many decimals as the layout has room for.
std::string LayOut(const Layout& layout, std::string_view digits, Separators separators) {
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::string_view whole = digits.substr(0, point);
  std::string number = ZeroFill(whole == "0" ? "" : whole, layout.LeastWholeDigits());
  if (layout.grouped && separators.thousands != '\0') {
    for (std::size_t end = number.size(); end > 3; end -= 3) number.insert(end - 3, 1, separators.thousands);
  }

  std::string_view fraction = digits.substr(std::min(point + 1, digits.size()));
  while (fraction.size() > layout.LeastDecimals() && fraction.ends_with('0')) fraction.remove_suffix(1);
  if (!fraction.empty()) (number += separators.decimal) += fraction;
  return layout.prefix + number + layout.suffix;
}

template <typename Number>
std::string Format(std::string_view mask, Number value, Separators separators) {
  const std::vector<Layout> layouts = Parse(mask);
  const std::size_t wanted = value < Number{} ? 1 : value == Number{} ? 2 : 0;
  const std::size_t chosen = wanted < layouts.size() && !layouts[wanted].IsEmpty() ? wanted : 0;
  const Layout& layout = layouts[chosen];
  if (layout.IsEmpty()) return FormatShortest(value, {.decimal = separators.decimal});
  if (!layout.HasNumber()) return layout.prefix;

  const std::string text = FormatDecimal(value, static_cast<int>(layout.fraction.size()));
  const bool is_negative = text.starts_with('-');
  return (is_negative && chosen == 0 ? "-" : "") + LayOut(layout, text.substr(is_negative ? 1 : 0), separators);
}

}  // namespace

std::string FormatFloat(std::string_view mask, double value, Separators separators) {
  return Format(mask, value, separators);
}

std::string FormatFloat(std::string_view mask, Currency value, Separators separators) {
  return Format(mask, value, separators);
}

}  // namespace zarvo::inline base
