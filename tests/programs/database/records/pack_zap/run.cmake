# PACK and ZAP, then the tables they wrote as another program
# (python3-dbfread) reads them: the kept records with their memo texts,
# and empty tables after PACK of only deleted records and after ZAP.
set(python /usr/bin/python3)
execute_process(COMMAND ${python} -c "import dbfread" RESULT_VARIABLE has_peer)
if(NOT has_peer EQUAL 0)
  message(FATAL_ERROR "python3-dbfread is missing (tests/db/install_peers.sh installs it)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../../work_dir.cmake)
prepare_work_dir(${WORK_DIR} ${SOURCE}/tables.tables)
file(COPY ${SOURCE}/pack.prg DESTINATION ${WORK_DIR})
execute_process(COMMAND ${QUORIX} --batch pack.prg
  WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "pack.prg ended with status ${status}:\n${err}")
endif()
execute_process(COMMAND ${python} ${SOURCE}/read_tables.py ITEMS.DBF GONE.DBF ZAPPED.DBF
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE peer ERROR_VARIABLE peer_err RESULT_VARIABLE peer_status TIMEOUT 60)
if(NOT peer_status EQUAL 0)
  message(FATAL_ERROR "the tables could not be read:\n${peer_err}")
endif()
set(got "${out}--- read by another program\n${peer}")
file(READ ${SOURCE}/expected.txt want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the run gave:\n${got}\nexpected:\n${want}")
endif()
# No work table is left behind.
file(GLOB left ${WORK_DIR}/tout$*)
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()
