// Libraries of other makers, loaded while the program runs.
#pragma once

#include <string>
#include <string_view>

#include "base/exception.h"

// The calling convention of the Windows API, which 32-bit Windows libraries use; elsewhere there is only one.
#if defined(_WIN32) && !defined(_WIN64)
#define ZARVO_WINAPI __stdcall
#else
#define ZARVO_WINAPI
#endif

namespace zarvo::platform {

class ELibraryError : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

class DynamicLibrary {
 public:
  /// Looks in the host program's folder, then in the system's own folders; never in the working folder, which anyone
  /// who hands us a file could fill.
  explicit DynamicLibrary(std::string_view file_name);
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;
  ~DynamicLibrary();

  /// Null when the library has no such function.
  void* Symbol(const std::string& name) const;

 private:
  void* handle_;
};

}  // namespace zarvo::platform
