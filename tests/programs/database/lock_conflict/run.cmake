# holder.prg holds a table while contender.prg, run at the same time,
# tries RLOCK(), FLOCK(), RELOCK() and SLOCK() on it, with and without
# retries; the two hand over through a small table, and every wait ends.
include(${CMAKE_CURRENT_LIST_DIR}/../../work_dir.cmake)
prepare_work_dir(${WORK_DIR} ${SOURCE}/tables.tables)

# The commands of one execute_process run at the same time; the holder
# writes to a file of its own, so that its output is not the other's input.
execute_process(
  COMMAND sh -c "exec \"$0\" --batch \"$1\" > holder.txt 2>&1" ${QUORIX} ${SOURCE}/holder.prg
  COMMAND ${QUORIX} --batch ${SOURCE}/contender.prg
  WORKING_DIRECTORY ${WORK_DIR}
  RESULTS_VARIABLE statuses OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(READ ${WORK_DIR}/holder.txt held)
set(expected_holder "
holder FLOCK(): .T.
holder waited for FLAG: .T.
holder RLOCK() on OTHER: .T.
")
set(expected "
FLAG locked: .T.
NETERR() after USE: .F.
RLOCK(): .F.
FLOCK(): .F.
RELOCK(): .F.
SLOCK(): .F.
RLOCK() retried twice: .F.
FLOCK() within one second: .F.
RELOCK() of OTHER and DATA: .F.
NETERR() after a refused APPEND BLANK: .T.
FLOCK() once let go: .T.
NETERR() after APPEND BLANK: .F.
")
if(NOT statuses STREQUAL "0;0" OR NOT out STREQUAL expected OR
   NOT held STREQUAL expected_holder)
  message(FATAL_ERROR "statuses ${statuses}\ncontender:\n${out}\n${err}\nholder:\n${held}")
endif()
