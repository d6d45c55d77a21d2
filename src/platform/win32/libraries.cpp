/*
 * Loads a DLL by name, preferring a copy in the program's folder, and holds it until the object
 * goes.
 */
#include "platform/libraries.h"

#include <windows.h>

#include "platform/files.h"
#include "platform/win32/wide_text.h"

namespace zarvo::platform {

DynamicLibrary::DynamicLibrary(std::string_view file_name) {
  const std::string beside = ProgramFolder() + std::string(file_name);
  HMODULE module = nullptr;
  if (FileExists(beside)) {
    // The altered search looks for the library's own dependencies in its folder, not the
    // program's.
    module = LoadLibraryExW(ToWide(beside).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  } else if (file_name.find_first_of("\\/:") == std::string_view::npos) {
    // A bare name is sought in System32 alone, leaving out the current folder and the PATH; a name
    // with a path fails.
    module = LoadLibraryExW(ToWide(file_name).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  if (module == nullptr) throw ELibraryError("Erro ao carregar a biblioteca " + std::string(file_name));
  handle_ = module;
}

DynamicLibrary::~DynamicLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* DynamicLibrary::Symbol(const std::string& name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

}  // namespace zarvo::platform
