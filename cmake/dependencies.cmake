# The libraries that we call, each as an imported target.

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(CURL REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)

# Imports a library that ships no CMake package. Its static build for Windows has a name of its own.
function(zarvo_import target header library static_library)
  find_path(${library}_INCLUDE_DIR ${header} REQUIRED)
  if(WIN32)
    find_library(${library}_LIBRARY ${static_library} REQUIRED)
  else()
    find_library(${library}_LIBRARY ${library} REQUIRED)
  endif()
  add_library(${target} UNKNOWN IMPORTED)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${${library}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${${library}_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

zarvo_import(Haru::Haru hpdf.h hpdf hpdfs PNG::PNG ZLIB::ZLIB)
zarvo_import(Zint::Zint zint.h zint zint-static)

if(WIN32)
  target_compile_definitions(LibXml2::LibXml2 INTERFACE LIBXML_STATIC)
  target_compile_definitions(CURL::libcurl INTERFACE CURL_STATICLIB)

  execute_process(COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
    COMMAND "${CMAKE_DLLTOOL}" --kill-at --input-def "${CMAKE_CURRENT_LIST_DIR}/cryptui.def" --output-lib libcryptui.a)
  link_directories("${PROJECT_BINARY_DIR}")
  # Beside CMake's usual ones (user32, gdi32, winspool, comdlg32, shell32, advapi32...). Only those in use are imported.
  foreach(library IN ITEMS bcrypt comctl32 crypt32 cryptui ncrypt setupapi version winhttp wininet ws2_32)
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -l${library}")
  endforeach()
endif()
