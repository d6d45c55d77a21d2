// The entries that the field exports add to the repeated groups of a document.
#pragma once

#include <utility>

namespace zarvo::abi {

/// Adds to `list` the entry that `fill` completes, and nothing when `fill` raises: an entry whose argument was refused
/// would otherwise be signed and sent with whatever was written before the failure, and zeros for the rest.
template <typename List, typename Fill>
auto& AddEntry(List& list, const Fill& fill) {
  typename List::value_type entry{};
  fill(entry);
  return list.emplace_back(std::move(entry));
}

}  // namespace zarvo::abi
