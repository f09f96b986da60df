# A program named without a directory finds the program files beside it
# just as one named with its directory does: each way of naming main.prg,
# run from its folder, must reach both program files it runs.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${SOURCE}/main.prg ${SOURCE}/first.prg ${SOURCE}/second.prg DESTINATION ${WORK_DIR})

set(expected "\nmain\nin first\nin second\nback in main\n")
set(failures "")
foreach(named main.prg ./main.prg)
  execute_process(COMMAND ${QUORIX} --batch ${named}
    WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
  if(NOT status STREQUAL "0" OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
    string(APPEND failures "quorix --batch ${named}: status ${status}\n"
      "--- standard output\n${out}--- standard error\n${err}---\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
