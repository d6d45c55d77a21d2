# One static library a folder of src/.

# Lists the C++ sources below `folder`, without those of the other operating system (posix/ or win32/).
function(zarvo_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.cpp")
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
  else()
    list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
  endif()
  list(TRANSFORM sources PREPEND "${folder}/")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of `sources`; without any, a target that only passes its dependencies on. Whoever links one
# compiles its headers, so the language level that they are written in goes with it.
function(zarvo_library name)
  cmake_parse_arguments(arg "" "INCLUDE" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(arg_SOURCES)
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${arg_INCLUDE})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_compile_features(${name} PUBLIC cxx_std_20)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${arg_INCLUDE})
    target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    target_compile_features(${name} INTERFACE cxx_std_20)
  endif()
endfunction()

# zarvo_module(<folder of src/> [PUBLIC <target>...] [PRIVATE <target>...])
function(zarvo_module name)
  zarvo_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
  zarvo_library(${name} INCLUDE "${PROJECT_SOURCE_DIR}/src" SOURCES ${sources} ${ARGN})
endfunction()
