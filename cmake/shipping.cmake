# What we ship: dist/, with the libraries, their C headers and the report templates.

set(ZARVO_DIST "${PROJECT_BINARY_DIR}/dist")

# zarvo_ship(<folder of the tree> <folder of dist/>)
function(zarvo_ship from to)
  file(GLOB names CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/${from}" "${PROJECT_SOURCE_DIR}/${from}/*")
  foreach(name IN LISTS names)
    configure_file("${PROJECT_SOURCE_DIR}/${from}/${name}" "${ZARVO_DIST}/${to}/${name}" COPYONLY)
  endforeach()
endfunction()

# zarvo_shipped_library(<folder of src/> <file name> <module>...)
# It exports what its C header marks ZARVO_API, and nothing else.
function(zarvo_shipped_library name file)
  zarvo_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
  if(NOT sources)
    return()
  endif()
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/include")
  target_link_libraries(${name} PRIVATE abi ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${file} DEFINE_SYMBOL ZARVO_EXPORTING
    LIBRARY_OUTPUT_DIRECTORY "${ZARVO_DIST}" RUNTIME_OUTPUT_DIRECTORY "${ZARVO_DIST}" SKIP_BUILD_RPATH ON)
  if(WIN32)
    set(def "${CMAKE_CURRENT_BINARY_DIR}/${file}.def")
    target_link_options(${name} PRIVATE LINKER:--kill-at "LINKER:--output-def,${def}" $<$<CONFIG:Release>:-s>)
    # The linker's own import library has lost the decorations, which a C host's compiler asks for.
    add_custom_command(TARGET ${name} POST_BUILD VERBATIM
      COMMAND "${CMAKE_COMMAND}" "-DDEF=${def}" "-DDLL=${file}.dll" "-DLIBRARY=$<TARGET_LINKER_FILE:${name}>"
        "-DDLLTOOL=${CMAKE_DLLTOOL}" -P "${PROJECT_SOURCE_DIR}/cmake/import_library.cmake")
  else()
    set(map "${PROJECT_SOURCE_DIR}/cmake/exports.map")
    target_link_options(${name} PRIVATE LINKER:--no-undefined,--exclude-libs=ALL "LINKER:--version-script=${map}")
    set_target_properties(${name} PROPERTIES LINK_DEPENDS "${map}")
  endif()
endfunction()
