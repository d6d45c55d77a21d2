#include "abi/guard.h"

#include <exception>
#include <new>

namespace zarvo::abi {

std::string CurrentFailure() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return "Memória insuficiente.";
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "Erro desconhecido.";
  }
}

}  // namespace zarvo::abi
