#include "platform/environment.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zarvo::platform {

// Not getenv: our C run time has its own copy of the environment, which misses what the host sets later.
std::string EnvironmentVariable(const std::string& name) {
  constexpr DWORD kLongestValue = 32768;
  std::wstring value(kLongestValue, L'\0');
  value.resize(GetEnvironmentVariableW(ToWide(name).c_str(), value.data(), kLongestValue));
  return FromWide(value);
}

}  // namespace zarvo::platform
