// Lists of permitted numbers, written as runs.
#pragma once

#include <algorithm>
#include <span>

namespace zarvo::dfe {

/// Both ends included; `{7}` is that one number.
struct NumberRange {
  int first;
  int last = first;

  constexpr bool Holds(int number) const { return number >= first && number <= last; }
};

constexpr bool InRanges(int number, std::span<const NumberRange> ranges) {
  return std::ranges::any_of(ranges, [number](NumberRange range) { return range.Holds(number); });
}

}  // namespace zarvo::dfe
