# COPY TO, SORT, TOTAL and COPY TO DELIMITED write files that other
# programs must read as they were meant: python3-dbfread reads the tables,
# Python's csv module the text, and the two must agree.
set(python /usr/bin/python3)
execute_process(COMMAND ${python} -c "import dbfread" RESULT_VARIABLE has_peer)
if(NOT has_peer EQUAL 0)
  message(FATAL_ERROR "python3-dbfread is missing (tests/db/install_peers.sh installs it)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../../work_dir.cmake)
prepare_work_dir(${WORK_DIR} ${SOURCE}/tables.tables)
execute_process(COMMAND ${QUORIX} --batch ${SOURCE}/writer.prg WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "writer.prg ended with ${status}:\n${out}${err}")
endif()
execute_process(COMMAND ${python} ${SOURCE}/check.py ${WORK_DIR}
  RESULT_VARIABLE checked OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the files read back differ:\n${out}")
endif()
