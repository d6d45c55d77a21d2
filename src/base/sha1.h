// The digest that the layouts ask for wherever no certificate is involved.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::inline base {

/// The twenty raw bytes.
std::string Sha1(std::string_view bytes);

}  // namespace zarvo::inline base
