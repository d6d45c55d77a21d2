// The addresses of the MDF-e web services that the library carries.
#pragma once

#include <string_view>

namespace zarvo::mdfe {

/// The INI text of resources/ZUZeMDFeServicos.ini.
std::string_view EmbeddedServiceTable();

}  // namespace zarvo::mdfe
