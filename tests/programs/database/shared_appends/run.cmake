# Two quorix processes append to one table at the same time; afterwards
# another program (python3-dbfread) must find every record of both, once.
# Each case: the two programs run together, then optionally a third alone
# appends one record marked X.
#   unlocked   both append without any lock
#   memos      both append records with memo texts without any lock
#   locked     both append under FLOCK()
#   reader     a program that only read the table closes it after the other
#              appended 100 records; a later APPEND must not overwrite one
set(python /usr/bin/python3)
execute_process(COMMAND ${python} -c "import dbfread" RESULT_VARIABLE has_peer)
if(NOT has_peer EQUAL 0)
  message(FATAL_ERROR "python3-dbfread is missing (tests/db/install_peers.sh installs it)")
endif()

# Writes TEMPLATE.prg.in with WHO and COUNT filled in as NAME.prg.
function(program template name who count)
  set(WHO ${who})
  set(COUNT ${count})
  configure_file(${SOURCE}/${template}.prg.in ${WORK_DIR}/${name}.prg @ONLY)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../../work_dir.cmake)

function(run_case case first second count then)
  set(dir ${WORK_DIR})
  prepare_work_dir(${dir} ${SOURCE}/tables.tables)
  program(${first} first A ${count})
  program(${second} second B ${count})
  # The commands of one execute_process run at the same time.
  execute_process(
    COMMAND ${QUORIX} --batch first.prg
    COMMAND ${QUORIX} --batch second.prg
    WORKING_DIRECTORY ${dir}
    RESULTS_VARIABLE statuses ERROR_VARIABLE err TIMEOUT 120)
  if(NOT statuses STREQUAL "0;0")
    message(FATAL_ERROR "${case}: the programs ended with ${statuses}:\n${err}")
  endif()
  if(then)
    program(append_unlocked then X 1)
    execute_process(COMMAND ${QUORIX} --batch then.prg WORKING_DIRECTORY ${dir}
      RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${case}: the last append ended with ${status}:\n${err}")
    endif()
  endif()
  execute_process(COMMAND ${python} ${SOURCE}/check_records.py ${dir}/APPENDS.DBF ${ARGN}
    RESULT_VARIABLE checked OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT checked EQUAL 0)
    message(FATAL_ERROR "${case}: the table lost or doubled records:\n${out}")
  endif()
endfunction()

run_case(unlocked append_unlocked append_unlocked 2000 FALSE "A:2000" "B:2000")
run_case(memos append_memo append_memo 1000 FALSE --notes "A:1000" "B:1000")
run_case(locked append_locked append_locked 2000 FALSE "A:2000" "B:2000")
run_case(reader reader writer 100 TRUE "W:100" "X:1")
