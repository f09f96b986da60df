# Two quorix processes run add_under_lock.prg at the same time on one
# table; when neither loses an update, HITS ends at 20000.
include(${CMAKE_CURRENT_LIST_DIR}/../../work_dir.cmake)
prepare_work_dir(${WORK_DIR} ${SOURCE}/counter.tables)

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
