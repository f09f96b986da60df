# The programs of examples/, each run with the keys of one or more
# expectation sets kept here (NAME.keys, NAME.out, ...), so that the
# examples stay in step with the runtime. Each set is "set:program".
set(examples
  keys_and_clicks_clicked:keys_and_clicks
  keys_and_clicks_keyed:keys_and_clicks)
set(work ${WORK_DIR})
foreach(entry ${examples})
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 expectations)
  list(GET parts 1 program)
  set(PROGRAM ${SOURCE}/../../../examples/${program}.prg)
  set(EXPECTATIONS ${SOURCE}/${expectations})
  set(WORK_DIR ${work}/${expectations})
  include(${SOURCE}/../run_program.cmake)
endforeach()
