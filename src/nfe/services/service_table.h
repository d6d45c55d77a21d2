// The addresses of the NF-e and NFC-e web services that the library carries.
#pragma once

#include <string_view>

namespace zarvo::nfe {

/// The INI text of resources/ZUZeNFeServicos.ini.
std::string_view EmbeddedServiceTable();

}  // namespace zarvo::nfe
