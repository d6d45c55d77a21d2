#include "support/wine.h"

#include <windows.h>

namespace zarvo::test {

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

}  // namespace zarvo::test
