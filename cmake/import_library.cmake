# Makes the import library of a DLL whose stdcall exports have undecorated names, for hosts built with MinGW: the
# decorated name that their compiler asks for (Inicializar@32) imports the undecorated one.
# cmake -DDEF=<the .def that the linker wrote> -DDLL=<file name> -DLIBRARY=<import library> -DDLLTOOL=... -P <this>

file(STRINGS "${DEF}" lines)
set(decorated "EXPORTS\n")
foreach(line IN LISTS lines)
  # The linker writes "Name = Name@12 @1"; a name without arguments to count stands alone.
  if(line MATCHES "^[ \t]+[^ \t]+ = ([^ \t]+)")
    string(APPEND decorated "    ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^[ \t]+([^ \t]+)")
    string(APPEND decorated "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
file(WRITE "${DEF}.decorated" "${decorated}")
execute_process(COMMAND "${DLLTOOL}" --kill-at --input-def "${DEF}.decorated" --dllname "${DLL}"
  --output-lib "${LIBRARY}" COMMAND_ERROR_IS_FATAL ANY)
