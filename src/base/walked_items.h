// The range of a list's items that a binder's walk visits, whatever the format being read or written.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace zarvo::inline base {

/// On writing, the list's items; on reading, a new item for each entry that the walk finds. A `Walk` says whether it
/// reads (`Reading`), and moves to the next entry (`Next`, the entry's position, none after the last).
template <typename Walk, typename Items>
class WalkedItems {
 public:
  struct Iterator {
    typename Items::reference operator*() const { return *items->item_; }
    void operator++() const { items->Advance(); }
    bool operator==(std::default_sentinel_t) const { return items->item_ == nullptr; }

    WalkedItems* items;
  };

  /// The walk is made of `walk`, in place.
  template <typename... WalkArguments>
  explicit WalkedItems(Items& items, WalkArguments&&... walk)
      : items_(items), walk_(std::forward<WalkArguments>(walk)...) {}

  Iterator begin() {
    Advance();
    return {this};
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  void Advance() {
    item_ = nullptr;
    if (const std::optional<std::size_t> position = walk_.Next()) {
      item_ = walk_.Reading() ? &items_.emplace_back() : &items_[*position];
    }
  }

  Items& items_;
  Walk walk_;
  typename Items::pointer item_ = nullptr;
};

}  // namespace zarvo::inline base
