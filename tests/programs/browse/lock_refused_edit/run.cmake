# holder.prg holds the lock of a record while browser.prg, run at the same
# time, edits a field of it in BROWSE: the edit is refused with the lock
# error's box and the stored value stays, on the screen and in the file.
include(${CMAKE_CURRENT_LIST_DIR}/../../work_dir.cmake)
prepare_work_dir(${WORK_DIR} ${SOURCE}/tables.tables)
execute_process(
  COMMAND sh -c "exec \"$0\" --batch \"$1\" > holder.txt 2>&1" ${QUORIX} ${SOURCE}/holder.prg
  COMMAND ${QUORIX} --batch --keys "{Enter}Kyiv{Enter}{Esc}" ${SOURCE}/browser.prg
  WORKING_DIRECTORY ${WORK_DIR}
  RESULTS_VARIABLE statuses OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(READ ${WORK_DIR}/holder.txt held)
if(NOT statuses STREQUAL "0;0" OR NOT out MATCHES "after BROWSE: Rome" OR
   NOT out MATCHES "stored: Rome" OR NOT err MATCHES "File or record is locked by another user" OR
   NOT held MATCHES "holder saw the other through: .T.")
  message(FATAL_ERROR "statuses ${statuses}\nbrowser:\n${out}\n${err}\nholder:\n${held}")
endif()
