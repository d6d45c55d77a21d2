#include "e2e/host/loader.h"

#include <system_error>

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zarvo::test {

const std::string_view kLibraryExtension = ".dll";

void* Load(const std::string& file) {
  const HMODULE library = LoadLibraryW(platform::ToWide(file).c_str());
  if (library == nullptr) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), file);
  return library;
}

void* FindExport(void* library, const std::string& name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name.c_str()));
}

// Once OpenSSL has started, it keeps the DLL that holds it loaded; that file goes with the next run.
void Discard(void* library, const std::string& file) {
  FreeLibrary(static_cast<HMODULE>(library));
  DeleteFileW(platform::ToWide(file).c_str());
}

std::uint32_t CallStdcall(void* function, std::span<const std::uint32_t> arguments, std::string_view name) {
  const std::uint32_t* words = arguments.data();
  std::size_t count = arguments.size();
  std::uint32_t result = reinterpret_cast<std::uintptr_t>(function);
  std::int32_t left = 0;
  // The callee must keep esi and edi, so they carry the stack pointer across the call.
  asm volatile(R"(
      mov %%esp, %%esi
      and $-16, %%esp
      sub $4, %%esp
      mov %%esp, %%edi
      jecxz 2f
  1:  pushl -4(%%edx, %%ecx, 4)
      loop 1b
  2:  call *%%eax
      sub %%esp, %%edi
      mov %%esi, %%esp)"
               : "+a"(result), "+c"(count), "+d"(words), "=D"(left)
               :
               : "esi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
  EXPECT_EQ(left, 0) << name << " leaves so many bytes on the stack";
  return result;
}

}  // namespace zarvo::test
