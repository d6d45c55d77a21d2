// What loading and calling a library needs of the operating system.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zarvo::test {

extern const std::string_view kLibraryExtension;

/// Throws with the system's reason.
void* Load(const std::string& file);
void* FindExport(void* library, const std::string& name);
/// Lets go of a copy of a library, and of its file, as far as the system allows.
void Discard(void* library, const std::string& file);

/// 32-bit Windows only. Calls `function` with these words on a stack that is aligned to four bytes and no more, and
/// fails the test unless it has removed them all.
std::uint32_t CallStdcall(void* function, std::span<const std::uint32_t> arguments, std::string_view name);

}  // namespace zarvo::test
