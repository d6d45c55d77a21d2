#include "platform/libraries.h"

#include <dlfcn.h>

#include "platform/files.h"

namespace zarvo::platform {

DynamicLibrary::DynamicLibrary(std::string_view file_name) {
  const std::string beside = ProgramFolder() + std::string(file_name);
  // A bare name makes the loader search only its configured folders; a name with a path is taken as it is.
  const bool bare = file_name.find('/') == std::string_view::npos;
  handle_ = FileExists(beside) ? ::dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)
            : bare             ? ::dlopen(std::string(file_name).c_str(), RTLD_NOW | RTLD_LOCAL)
                               : nullptr;
  if (handle_ == nullptr) {
    const char* reason = ::dlerror();
    throw ELibraryError("Erro ao carregar a biblioteca " + std::string(file_name) +
                        (reason ? std::string(": ") + reason : ""));
  }
}

DynamicLibrary::~DynamicLibrary() { ::dlclose(handle_); }

void* DynamicLibrary::Symbol(const std::string& name) const { return ::dlsym(handle_, name.c_str()); }

}  // namespace zarvo::platform
