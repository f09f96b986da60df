# What the print job tests share: reading a PDF back with check_print.py,
# and standard error without the sanitizer's report. Included by their
# run.cmake scripts, which keep the list of failures in `failures`.
find_program(PYTHON python3 REQUIRED)
set(check ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/jobs/check_print.py)

# The sanitizer run reports the suppressed leaks of the font library on
# standard error; that report is not the program's.
function(strip_leak_report var)
  string(REGEX REPLACE "-+\nSuppressions used:\n.*-+\n+" "" text "${${var}}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# check(ARGS...): one check of check_print.py.
function(check)
  execute_process(COMMAND ${check} ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
    OUTPUT_VARIABLE out RESULT_VARIABLE got)
  if(NOT got EQUAL 0)
    set(failures "${failures}${out}\n" PARENT_SCOPE)
  endif()
endfunction()
