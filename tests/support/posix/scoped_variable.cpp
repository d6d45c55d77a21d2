/*
 * Sets or removes a variable in this process's environment, overwriting any earlier value.
 */
#include "support/scoped_variable.h"

#include <cstdlib>

namespace zarvo::test {

void ScopedVariable::Set(const std::string& value) const {
  if (value.empty()) {
    unsetenv(name_.c_str());
  } else {
    setenv(name_.c_str(), value.c_str(), 1);
  }
}

}  // namespace zarvo::test
