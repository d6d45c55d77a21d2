// A DLL is copied beside the customer's program and nothing else is: it may need only what every Windows has.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "e2e/both/link_table.h"

namespace zarvo::test {
namespace {

constexpr std::string_view kWindowsLibraries[] = {
    "advapi32.dll", "bcrypt.dll",  "comctl32.dll", "comdlg32.dll", "crypt32.dll",  "cryptui.dll",  "gdi32.dll",
    "kernel32.dll", "msvcrt.dll",  "ncrypt.dll",   "ole32.dll",    "oleaut32.dll", "setupapi.dll", "shell32.dll",
    "user32.dll",   "version.dll", "winhttp.dll",  "wininet.dll",  "winspool.drv", "ws2_32.dll"};

bool IsWindowsLibrary(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::find(kWindowsLibraries, name) != std::end(kWindowsLibraries);
}

TEST(Imports, AreOnlyWindowsOwnLibraries) {
  for (const std::string_view library : {"Zarvo.NFe", "Zarvo.DFe"}) {
    const LinkTable table = LinkTableOf(library);
    EXPECT_FALSE(table.needed.empty()) << library;
    for (const std::string& name : table.needed) EXPECT_TRUE(IsWindowsLibrary(name)) << library << " needs " << name;
  }
}

}  // namespace
}  // namespace zarvo::test
