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

# The contacts application walked through with its own key script, in a
# directory holding only the structure it ships, as the set-up script
# runs it: a first run that makes the table, then each menu choice.
set(contacts ${SOURCE}/../../../examples/contacts)
set(PROGRAM ${contacts}/contacts.prg)
set(EXPECTATIONS ${SOURCE}/contacts_walk)
set(WORK_DIR ${work}/contacts_walk)
set(GIVEN_FILES ${contacts}/CONSTRU.DBF)
set(KEYS_FILE ${contacts}/demo.keys)
include(${SOURCE}/../run_program.cmake)
