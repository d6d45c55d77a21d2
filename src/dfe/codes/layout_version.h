// The version of a document's layout, such as 3.10. It is held in hundredths, so that it compares exactly.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::dfe {

class LayoutVersion {
 public:
  /// Not set, and below every layout.
  constexpr LayoutVersion() = default;
  constexpr LayoutVersion(int whole, int hundredths) : hundredths_(whole * 100 + hundredths) {}

  /// Reads a number such as "4.00", "3,1" or "4"; of several separators the last one counts. None for any other text.
  static std::optional<LayoutVersion> Parse(std::string_view text);

  /// With two decimals, as the `versao` attributes have it.
  std::string ToString() const;

  friend constexpr auto operator<=>(LayoutVersion, LayoutVersion) = default;

 private:
  int hundredths_ = 0;
};

inline constexpr LayoutVersion kLayout100{1, 0};
inline constexpr LayoutVersion kLayout200{2, 0};
inline constexpr LayoutVersion kLayout300{3, 0};
inline constexpr LayoutVersion kLayout310{3, 10};
inline constexpr LayoutVersion kLayout400{4, 0};

}  // namespace zarvo::dfe
