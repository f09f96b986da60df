# A cell edited in BROWSE changes exactly that field of that record, as
# another program (python3-dbfread) reads the table back.
set(python /usr/bin/python3)
execute_process(COMMAND ${python} -c "import dbfread" RESULT_VARIABLE has_peer)
if(NOT has_peer EQUAL 0)
  message(FATAL_ERROR "python3-dbfread is missing (tests/db/install_peers.sh installs it)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../work_dir.cmake)
prepare_work_dir(${WORK_DIR} ${SOURCE}/tables.tables)
# Enter leaves NAME for CITY, "Kyiv" overwrites Rome, Enter stores it.
execute_process(COMMAND ${QUORIX} --batch --keys "{Enter}Kyiv{Enter}{Esc}" ${SOURCE}/editor.prg
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "after BROWSE: +2 Kyiv")
  message(FATAL_ERROR "editor.prg ended with ${status}:\n${out}${err}")
endif()
execute_process(COMMAND ${python} ${SOURCE}/check.py ${WORK_DIR}
  RESULT_VARIABLE checked OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the table read back differs:\n${out}")
endif()
