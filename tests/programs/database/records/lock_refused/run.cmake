# holder.prg holds the file lock of a table while contender.prg, run at
# the same time, tries PACK, ZAP and INSERT BLANK on it: each is refused
# and changes nothing; once the holder lets go, PACK runs.
include(${CMAKE_CURRENT_LIST_DIR}/../../../work_dir.cmake)
prepare_work_dir(${WORK_DIR} ${SOURCE}/tables.tables)
execute_process(
  COMMAND sh -c "exec \"$0\" --batch \"$1\" > holder.txt 2>&1" ${QUORIX} ${SOURCE}/holder.prg
  COMMAND ${QUORIX} --batch ${SOURCE}/contender.prg
  WORKING_DIRECTORY ${WORK_DIR}
  RESULTS_VARIABLE statuses OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(READ ${WORK_DIR}/holder.txt held)
set(expected_holder "
holder FLOCK(): .T.
holder saw the other through: .T.
")
set(expected "
error                29
error                29
error                29
records:                 3 1 2* 3
records:                 2 1 3
")
if(NOT statuses STREQUAL "0;0" OR NOT out STREQUAL expected OR
   NOT held STREQUAL expected_holder)
  message(FATAL_ERROR "statuses ${statuses}\ncontender:\n${out}\n${err}\nholder:\n${held}")
endif()
