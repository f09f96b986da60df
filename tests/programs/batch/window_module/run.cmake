# Where quorix finds its window module, and what a run does when it is not
# there. Each case runs a link to quorix placed in the work directory's
# bin/ (the runtime finds the module from its own path), with the module
# put beside it, in ../lib/quorix, in the current directory, or broken.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/bin ${WORK_DIR}/lib/quorix ${WORK_DIR}/run)
get_filename_component(quorix_dir ${QUORIX} DIRECTORY)
set(module ${quorix_dir}/../lib/quorix/quorix-window.so)
if(NOT EXISTS ${module})
  message(FATAL_ERROR "no window module at ${module}")
endif()
set(copy ${WORK_DIR}/bin/quorix)
file(CREATE_LINK ${QUORIX} ${copy} COPY_ON_ERROR)
set(failures "")

# place(WHERE CONTENT): WHERE is beside, lib or run (the current
# directory); CONTENT good (the built module), broken (an empty file) or
# none.
function(place where content)
  if(where STREQUAL "beside")
    set(path ${WORK_DIR}/bin/quorix-window.so)
  elseif(where STREQUAL "lib")
    set(path ${WORK_DIR}/lib/quorix/quorix-window.so)
  else()
    set(path ${WORK_DIR}/run/quorix-window.so)
  endif()
  file(REMOVE ${path})
  if(content STREQUAL "good")
    file(COPY_FILE ${module} ${path})
  elseif(content STREQUAL "broken")
    file(WRITE ${path} "")
  endif()
endfunction()

# run(CASE STATUS OUTPUT ERROR-REGEX ARGS...): runs the copy in run/; the
# standard error must match ERROR-REGEX whole.
function(run case status output error)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      QUORIX_PRINT_PDF=job.pdf XDG_CONFIG_HOME=${WORK_DIR}/none XDG_RUNTIME_DIR=${WORK_DIR}
      ${copy} ${ARGN}
    WORKING_DIRECTORY ${WORK_DIR}/run INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 60)
  # A sanitizer build's summary of suppressed leaks is no output of the run.
  string(REGEX REPLACE "-+\nSuppressions used:\n.*-+\n+" "" err "${err}")
  if(NOT got EQUAL status OR NOT out STREQUAL output OR NOT err MATCHES "^${error}$")
    set(failures "${failures}${case}: status ${got}, output:\n${out}\nerror:\n${err}\n"
      PARENT_SCOPE)
  endif()
endfunction()

set(hello ${SOURCE}/hello.prg)
set(started "quorix: start-up failed, cannot load the window module: ")

# The module from ../lib/quorix, in a window and in batch.
place(lib good)
run(lib_window 0 "" "" ${hello})
run(lib_batch 0 "\nhello\n" "" --batch ${hello})
# Without a display the window run says so and ends with status 2 (the
# module loads; the window system refuses to start).
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM XDG_CONFIG_HOME=${WORK_DIR}/none ${copy} ${hello}
  WORKING_DIRECTORY ${WORK_DIR}/run INPUT_FILE /dev/null
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 60)
string(REGEX REPLACE "-+\nSuppressions used:\n.*-+\n+" "" err "${err}")
set(no_display "quorix: no display to open a window on (use --batch, or set QT_QPA_PLATFORM=offscreen)\n")
if(NOT got EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "${no_display}")
  set(failures "${failures}no_display: status ${got}, output:\n${out}\nerror:\n${err}\n")
endif()
# Beside the executable it comes first: a broken one there is reported,
# with the loader's reason, and the window run ends as a failed start.
place(beside broken)
run(beside_broken_window 3 "" "${started}${WORK_DIR}/bin/quorix-window.so: file too short\n"
  ${hello})
# Never from the current directory: a broken one there is not tried.
place(beside none)
place(run broken)
run(current_directory_ignored 0 "" "" ${hello})
# None anywhere (the installed one aside): the window run names the file
# and where it looked.
place(lib none)
place(run none)
if(NOT EXISTS ${INSTALL_PREFIX}/lib/quorix/quorix-window.so)
  run(none_window 3 ""
    "${started}${WORK_DIR}/bin/quorix-window.so: cannot open shared object file: No such file or directory \\(nor in [^\n]*/lib/quorix[^\n]*\\)\n"
    ${hello})
endif()

# A batch run needs no module until a statement does: hello runs, and the
# print job and the picture fail as a printer that does not respond and a
# file that cannot be read do (the run with the module that follows shows
# the same program succeeding).
place(beside broken)
file(COPY ${SOURCE}/photo.png DESTINATION ${WORK_DIR}/run)
set(asked "\\[!!! Error !!!\\] This printer is not responding.\nWhat do you want to do\\?\n  answer: ")
run(batch_hello_without_module 0 "\nhello\n" "" --batch ${hello})
run(batch_without_module 0 "\nstart\non the console\nerror               139\nkept C\ndone\n"
  "${asked}Ignore\n" --batch --answer ignore ${SOURCE}/needs_the_module.prg)
if(EXISTS ${WORK_DIR}/run/job.pdf)
  set(failures "${failures}batch_without_module: a job.pdf was written\n")
endif()
place(beside good)
# loaded(CASE YES|NO ARGS...): runs the copy with the loader's file log
# and checks whether the module was loaded.
function(loaded case expected)
  file(REMOVE_RECURSE ${WORK_DIR}/ld)
  file(MAKE_DIRECTORY ${WORK_DIR}/ld)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files LD_DEBUG_OUTPUT=${WORK_DIR}/ld/log
      QUORIX_PRINT_PDF=job.pdf XDG_CONFIG_HOME=${WORK_DIR}/none ${copy} ${ARGN}
    WORKING_DIRECTORY ${WORK_DIR}/run INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
  file(GLOB logs ${WORK_DIR}/ld/log*)
  set(found NO)
  foreach(log ${logs})
    file(STRINGS ${log} lines REGEX "file=.*quorix-window\\.so")
    if(lines)
      set(found YES)
    endif()
  endforeach()
  if(NOT logs OR NOT found STREQUAL expected)
    set(failures "${failures}${case}: module loaded: ${found} (logs: ${logs})\n" PARENT_SCOPE)
  endif()
endfunction()
# A batch hello does not load it at all; the print job does.
loaded(batch_hello_loads_nothing NO --batch ${hello})
loaded(batch_print_loads_module YES --batch --answer ignore ${SOURCE}/needs_the_module.prg)
file(REMOVE ${WORK_DIR}/run/job.pdf)
run(batch_with_module 0 "\nstart\non the console\nkept P\ndone\n" "" --batch --answer ignore
  ${SOURCE}/needs_the_module.prg)
if(NOT EXISTS ${WORK_DIR}/run/job.pdf)
  set(failures "${failures}batch_with_module: no job.pdf\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
