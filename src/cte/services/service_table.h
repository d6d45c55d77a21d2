// The addresses of the CT-e web services that the library carries.
#pragma once

#include <string_view>

namespace zarvo::cte {

/// The INI text of resources/ZUZeCTeServicos.ini.
std::string_view EmbeddedServiceTable();

}  // namespace zarvo::cte
