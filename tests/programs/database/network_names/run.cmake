# USERNAME() and STATION() answer the login name and the computer's name,
# as the system tells them to any other program.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_host_system_information(RESULT host QUERY HOSTNAME)
execute_process(COMMAND ${QUORIX} --batch ${SOURCE}/names.prg
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
set(expected "\n[${user}]\n[${user}]\n[${host}]\n[${host}]\n")
if(user STREQUAL "" OR NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "expected:\n${expected}\nprinted (status ${status}):\n${out}\n${err}")
endif()
