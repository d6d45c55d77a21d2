# Toolchain file: 32-bit Windows with MinGW-w64, over the libraries that scripts/build-windows-libraries keeps.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# SSE2 rounds as Linux does, which the x87 does not; and hosts align the stack to four bytes only.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")

# What we ship needs no DLL but Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

if(DEFINED ENV{ZARVO_CACHE})
  set(ZARVO_WINDOWS_LIBRARIES "$ENV{ZARVO_CACHE}/win32")
else()
  set(ZARVO_WINDOWS_LIBRARIES "$ENV{HOME}/.cache/zarvo/win32")
endif()
set(CMAKE_FIND_ROOT_PATH "${ZARVO_WINDOWS_LIBRARIES}" /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZLIB_USE_STATIC_LIBS ON)
set(OPENSSL_USE_STATIC_LIBS ON)
# The machine's pkg-config knows only the Linux libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${ZARVO_WINDOWS_LIBRARIES}/lib/pkgconfig")

cmake_path(SET CMAKE_CROSSCOMPILING_EMULATOR NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine")
