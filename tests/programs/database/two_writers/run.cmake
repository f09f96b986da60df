# Two quorix processes run add_under_lock.prg at the same time on one
# table; when neither loses an update, HITS ends at 20000.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${MAKE_TABLES} ${SOURCE}/counter.tables ${WORK_DIR}
  RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "counter.tables could not be written")
endif()

# The commands of one execute_process run at the same time.
execute_process(
  COMMAND ${QUORIX} --batch ${SOURCE}/add_under_lock.prg
  COMMAND ${QUORIX} --batch ${SOURCE}/add_under_lock.prg
  WORKING_DIRECTORY ${WORK_DIR}
  RESULTS_VARIABLE statuses ERROR_VARIABLE err TIMEOUT 120)
if(NOT statuses STREQUAL "0;0")
  message(FATAL_ERROR "the writers ended with ${statuses}:\n${err}")
endif()

execute_process(COMMAND ${QUORIX} --batch ${SOURCE}/show_counter.prg
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(STRIP "${out}" out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "20000")
  message(FATAL_ERROR "HITS should be 20000; the program printed '${out}' (status ${status})\n${err}")
endif()
