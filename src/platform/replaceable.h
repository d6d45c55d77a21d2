// How tests put something of their own in the place of the clock, the random source and the like.
#pragma once

#include <utility>

namespace zarvo::platform {

/// Stands in for one service of the system while it lives. Replacements nest; `Tag` tells services of one type apart.
template <typename Service, typename Tag = Service>
class [[nodiscard]] Replacement {
 public:
  explicit Replacement(Service service) : service_(std::move(service)), previous_(std::exchange(current_, &service_)) {}
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() { current_ = previous_; }

  /// Null while the system's own service is in use.
  static const Service* Current() { return current_; }

 private:
  static inline const Service* current_ = nullptr;
  Service service_;
  const Service* previous_;
};

}  // namespace zarvo::platform
