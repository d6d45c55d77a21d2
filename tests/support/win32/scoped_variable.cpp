#include "support/scoped_variable.h"

#include <cstdlib>

#include "platform/win32/wide_text.h"

namespace zarvo::test {

// Changes both the C run time's copy of the environment and the process's.
void ScopedVariable::Set(const std::string& value) const { _wputenv(platform::ToWide(name_ + "=" + value).c_str()); }

}  // namespace zarvo::test
