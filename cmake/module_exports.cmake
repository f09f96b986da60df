# Writes the dynamic list of the symbols the window module takes from the
# executable: every symbol the module leaves undefined (those quorix does
# not define are found in the system's libraries as before). Run as
#   cmake -DNM=nm -DMODULE=quorix-window.so -DOUTPUT=exports.list -P module_exports.cmake
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE} OUTPUT_VARIABLE listing
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list the symbols of ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(text "{\n")
foreach(line ${lines})
  # "                 U name" or "                 w name@VERSION"
  if(line MATCHES "^ +[Uw] +([^@ ]+)$")
    string(APPEND text "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND text "};\n")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
