# Resources that are compiled into a module, so that the libraries need no file beside them.

# zarvo_embed(<module> <file of resources/> <function> <header>)
# Defines `std::string_view zarvo::<module>::<function>()`, which <header> declares, to return the file's bytes.
function(zarvo_embed module resource function header)
  set(file "${PROJECT_SOURCE_DIR}/resources/${resource}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(READ "${file}" bytes HEX)
  string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${bytes}")

  set(library ${module}_${function})
  set(source "${PROJECT_BINARY_DIR}/embedded/${library}.cpp")
  file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
// Generated from resources/@resource@.
#include "@header@"

std::string_view zarvo::@module@::@function@() {
  static constexpr char kBytes[] = {@bytes@};
  return {kBytes, sizeof kBytes};
}
]])
  zarvo_library(${library} INCLUDE "${PROJECT_SOURCE_DIR}/src" SOURCES "${source}")
  target_link_libraries(${module} INTERFACE ${library})
endfunction()
