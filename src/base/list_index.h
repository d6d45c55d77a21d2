// Positions in a list that come from outside.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/exception.h"

namespace zarvo::inline base {

[[noreturn]] inline void RaiseListIndex(std::int64_t index) {
  throw EZUZeException("List index out of bounds (" + std::to_string(index) + ")");
}

/// Raises for a position that the list does not have.
template <typename List, typename Index>
auto& ItemAt(List& list, Index index) {
  if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, list.size()))
    RaiseListIndex(static_cast<std::int64_t>(index));
  return list[static_cast<std::size_t>(index)];
}

/// Raises for an empty list.
template <typename List>
auto& LastOf(List& list) {
  if (list.empty()) RaiseListIndex(-1);
  return list.back();
}

}  // namespace zarvo::inline base
