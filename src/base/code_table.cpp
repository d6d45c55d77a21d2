#include "base/code_table.h"

#include <fmt/core.h>

#include "base/exception.h"

namespace zarvo::inline base {

void RaiseUnlistedCode(std::string_view type_name, std::string_view code) {
  throw EZUZeException(fmt::format("Valor string inválido para {}: {}", type_name, code));
}

void RaiseUnlistedName(std::string_view code, std::string_view taken) {
  throw EZUZeException(fmt::format("Valor não aceito: \"{}\". Aceitos: {}.", code, taken));
}

}  // namespace zarvo::inline base
