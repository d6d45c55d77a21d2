#include "e2e/host/loader.h"

#include <stdexcept>

#include <dlfcn.h>

#include "platform/files.h"

namespace zarvo::test {

const std::string_view kLibraryExtension = ".so";

void* Load(const std::string& file) {
  void* const library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error(dlerror());
  return library;
}

void* FindExport(void* library, const std::string& name) { return dlsym(library, name.c_str()); }

// It stays loaded, or LeakSanitizer would take the state that a library keeps to the end for a leak.
void Discard(void*, const std::string& file) { platform::RemoveFile(file); }

}  // namespace zarvo::test
