# A batch run with its output in a file, killed while it loops, leaves every
# line it printed before the loop in that file. The timeout only bounds the
# loop (the lines are printed at once); what is checked is the file.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${QUORIX} --batch ${SOURCE}/print_then_loop.prg
  WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
  OUTPUT_FILE ${WORK_DIR}/stdout.txt ERROR_VARIABLE err RESULT_VARIABLE status
  TIMEOUT 3)
if(status EQUAL 0)
  message(FATAL_ERROR "the loop ended by itself (status 0):\n${err}")
endif()
file(READ ${WORK_DIR}/stdout.txt out)
set(expected "\nbefore the loop\nlast line")
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the killed run (${status}) left in its output:\n--- expected\n"
    "${expected}\n--- actual\n${out}\n---")
endif()
