# RUN goes on at once, and what it started leaves no zombie behind: the
# checker looks at the processes while the program still runs.
execute_process(COMMAND sh ${SOURCE}/check_detached.sh ${QUORIX} ${SOURCE} ${WORK_DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 90)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "status ${status}\n${out}${err}")
endif()
