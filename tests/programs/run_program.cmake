# Runs one program test and compares what the run did with the
# expectations beside the program (PROGRAM is NAME.prg, NAME.lst or
# NAME.fst; a listing and the sub_*.lst beside it are assembled into the
# run's directory first, and run from there):
#   NAME.out      standard output (required, unless NAME.pending)
#   NAME.status   exit status (default 0)
#   NAME.err      standard error (without it the run must write nothing
#                 there); here and in the standard output the paths of the
#                 program's folder and of the run's directory are left out
#   NAME.files/   the files the run must leave in its directory, byte for
#                 byte (default: none); when it holds printer.txt, printer
#                 output goes to that file; when it holds sound.log, every
#                 note queued and tone sounded is logged there
#   NAME.keys     keys to type (--keys); NAME.answer box answers (--answer);
#                 NAME.stdin the run's standard input (default: empty)
#   NAME.tables   tables written into the directory before the run (see
#                 make_tables.cpp); they may be left changed
#   NAME.given/   files copied into the directory before the run; like the
#                 tables they are compared only when NAME.files has them
#   NAME.screen   the screen dumps of --screen-dump (docs/batch-mode.md),
#                 written beside the run's directory, not in it
#   NAME.then.prg a second program run in the same directory afterwards, to
#                 show what the first left in its tables (closing a table
#                 stamps today's date, so tables cannot be compared byte for
#                 byte unless NAME.env fixes QUORIX_TODAY); it must end
#                 with status 0 and no standard error, and its output
#                 follows the first run's in NAME.out
#   NAME.env      settings for the run, one NAME=VALUE a line
#
# A statement or function this runtime lacks yet stops a program with
# "... is not available in this runtime". That fails the test, unless
# NAME.pending names what is missing as the message does: a statement by
# its name (USE, INDEX ON), a function with its parentheses (SEEK()), an
# expression item as "Expression item N". The test then passes only when the
# run stops on exactly that, and nothing else is compared; once the
# runtime has it, the test fails until NAME.pending is removed and the
# expectations are written.
#
# With the environment variable QUORIX_UPDATE_EXPECTED=1 the expectations
# are written from the run instead.
get_filename_component(dir ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME_WLE)
# A runner may keep the expectations elsewhere than beside the program.
if(DEFINED EXPECTATIONS)
  set(base ${EXPECTATIONS})
else()
  set(base ${dir}/${name})
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# Files made before the run: the program may change them, so they are
# compared only when NAME.files lists them.
if(IS_DIRECTORY ${base}.given)
  file(COPY ${base}.given/ DESTINATION ${WORK_DIR})
endif()
# A runner may copy in files that are kept elsewhere (an example's own).
foreach(given ${GIVEN_FILES})
  file(COPY ${given} DESTINATION ${WORK_DIR})
endforeach()
if(EXISTS ${base}.tables)
  execute_process(COMMAND ${MAKE_TABLES} ${base}.tables ${WORK_DIR}
    RESULT_VARIABLE made ERROR_VARIABLE made_err)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "${name}.tables: ${made_err}")
  endif()
endif()
set(run ${PROGRAM})
if(PROGRAM MATCHES "\\.lst$")
  file(GLOB listings ${dir}/sub_*.lst)
  foreach(listing ${PROGRAM} ${listings})
    get_filename_component(listed ${listing} NAME_WLE)
    execute_process(COMMAND ${QUORIXC} --asm ${listing} -o ${WORK_DIR}/${listed}.fst
      RESULT_VARIABLE assembled ERROR_VARIABLE asm_err)
    if(NOT assembled EQUAL 0)
      message(FATAL_ERROR "${listed}.lst: ${asm_err}")
    endif()
  endforeach()
  # Named from the run's directory: the program directory, and with it
  # the sub-programs' paths, stay short (the file name register holds 70
  # bytes).
  set(run ./${name}.fst)
endif()
file(GLOB_RECURSE fixtures RELATIVE ${WORK_DIR} ${WORK_DIR}/*)

set(args --batch)
# A runner may take the keys from elsewhere (an example's own script).
set(keys_file ${base}.keys)
if(DEFINED KEYS_FILE)
  set(keys_file ${KEYS_FILE})
endif()
if(EXISTS ${keys_file})
  file(READ ${keys_file} keys)
  string(REGEX REPLACE "\n$" "" keys "${keys}")
  list(APPEND args --keys "${keys}")
endif()
if(EXISTS ${base}.answer)
  file(READ ${base}.answer answer)
  string(REGEX REPLACE "\n$" "" answer "${answer}")
  list(APPEND args --answer "${answer}")
endif()
set(screen_dump ${WORK_DIR}.screen)
file(REMOVE ${screen_dump})
if(EXISTS ${base}.screen)
  list(APPEND args --screen-dump ${screen_dump})
endif()
set(input /dev/null)
if(EXISTS ${base}.stdin)
  set(input ${base}.stdin)
endif()

# A config.dat in the user's own configuration directory must not change
# what a test sees.
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/no-user-configuration)

# No program reaches a real printer port: the ports' devices are missing.
foreach(port 1 2 3)
  set(ENV{QUORIX_LPT${port}} ${WORK_DIR}/no-printer/lpt${port})
endforeach()

# Programs make no sound, but take its time.
set(ENV{QUORIX_SOUND_DEVICE} none)
# A program whose expected files include printer.txt prints into it, one
# with sound.log logs its notes there.
set(settings "")
if(EXISTS ${base}.files/printer.txt)
  list(APPEND settings QUORIX_PRINTER_FILE=printer.txt)
endif()
if(EXISTS ${base}.files/sound.log)
  list(APPEND settings QUORIX_SOUND_LOG=sound.log)
endif()
# NAME.env: settings for the run, one NAME=VALUE a line.
set(env_lines "")
if(EXISTS ${base}.env)
  file(STRINGS ${base}.env env_lines)
  list(APPEND settings ${env_lines})
endif()
set(launch ${QUORIX})
if(settings)
  set(launch ${CMAKE_COMMAND} -E env ${settings} ${QUORIX})
endif()

execute_process(COMMAND ${launch} ${args} ${run}
  WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE ${input}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
  TIMEOUT 30)
# The sanitizer run reports the suppressed leaks of the font library (a
# chart's labels load it) on standard error; that report is not the
# program's.
string(REGEX REPLACE "-+\nSuppressions used:\n.*-+\n+" "" err "${err}")
# The program's folder (and the run's directory, where a listing runs) is
# left out, also in the upper case the loader gives program paths.
foreach(folder ${dir} ${WORK_DIR})
  string(TOUPPER "${folder}/" upper)
  foreach(text out err)
    string(REPLACE "${folder}/" "" ${text} "${${text}}")
    string(REPLACE "${upper}" "" ${text} "${${text}}")
  endforeach()
endforeach()

set(failures "")
if(EXISTS ${base}.then.prg)
  # The second program sees the same settings (a fixed date, say), but not
  # the first run's printer file or sound log.
  set(then_launch ${QUORIX})
  if(env_lines)
    set(then_launch ${CMAKE_COMMAND} -E env ${env_lines} ${QUORIX})
  endif()
  execute_process(COMMAND ${then_launch} --batch ${base}.then.prg
    WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
    OUTPUT_VARIABLE then_out ERROR_VARIABLE then_err RESULT_VARIABLE then_status
    TIMEOUT 30)
  string(APPEND out "${then_out}")
  if(NOT then_status STREQUAL "0" OR NOT then_err STREQUAL "")
    string(APPEND failures "${name}.then.prg ended with status ${then_status}:\n${then_err}\n")
  endif()
endif()

# What a "not available" message names: a statement, a function or an item.
set(missing "")
string(REGEX MATCH "[^\n]*is not available in this runtime" missing_line "${err}")
if(missing_line MATCHES "Statement (.*) \\(opcode [0-9]+\\) is not available")
  set(missing "${CMAKE_MATCH_1}")
elseif(missing_line MATCHES "Function (.*\\(\\)) is not available")
  set(missing "${CMAKE_MATCH_1}")
elseif(missing_line MATCHES "(Expression item [0-9]+) is not available")
  set(missing "${CMAKE_MATCH_1}")
elseif(missing_line)
  set(missing "${missing_line}")
endif()
if(EXISTS ${base}.pending)
  file(STRINGS ${base}.pending pending LIMIT_COUNT 1)
  string(STRIP "${pending}" pending)
  if(missing STREQUAL "")
    message(FATAL_ERROR "${name}.pending names ${pending}, but the run did not stop on "
      "anything missing: remove ${name}.pending and write the expectations.\n"
      "standard error:\n${err}")
  elseif(NOT missing STREQUAL pending)
    message(FATAL_ERROR "${name}.pending names ${pending}, but the run stopped on: "
      "${missing_line}")
  endif()
  message("pending: ${name} stops on ${pending}, as ${name}.pending says")
  return()
endif()
if(NOT missing STREQUAL "")
  message(FATAL_ERROR "${name} stopped on something this runtime lacks:\n"
    "${missing_line}\nA test fails on it unless ${name}.pending names it (${missing}).")
endif()

if("$ENV{QUORIX_UPDATE_EXPECTED}" STREQUAL "1")
  file(WRITE ${base}.out "${out}")
  if(status EQUAL 0)
    file(REMOVE ${base}.status)
  else()
    file(WRITE ${base}.status "${status}\n")
  endif()
  if(err STREQUAL "")
    file(REMOVE ${base}.err)
  else()
    file(WRITE ${base}.err "${err}")
  endif()
  # The files written, and of the files made before the run those that
  # NAME.files already has.
  file(GLOB_RECURSE written RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
  set(kept_fixtures "")
  foreach(f ${fixtures})
    if(EXISTS ${base}.files/${f})
      list(APPEND kept_fixtures ${f})
    endif()
  endforeach()
  if(fixtures)
    list(REMOVE_ITEM written ${fixtures})
  endif()
  list(APPEND written ${kept_fixtures})
  file(REMOVE_RECURSE ${base}.files)
  foreach(f ${written})
    get_filename_component(sub ${f} DIRECTORY)
    file(COPY ${WORK_DIR}/${f} DESTINATION ${base}.files/${sub})
  endforeach()
  if(EXISTS ${base}.screen)
    file(COPY_FILE ${screen_dump} ${base}.screen)
  endif()
  message("updated the expectations of ${name}")
  return()
endif()

file(READ ${base}.out expected_out)
if(NOT out STREQUAL expected_out)
  file(WRITE ${WORK_DIR}.actual.out "${out}")
  string(APPEND failures "standard output differs:\n--- expected\n${expected_out}--- actual\n${out}---\n")
endif()

if(EXISTS ${base}.screen)
  file(READ ${base}.screen expected_screen)
  set(screen "")
  if(EXISTS ${screen_dump})
    file(READ ${screen_dump} screen)
  endif()
  if(NOT screen STREQUAL expected_screen)
    string(APPEND failures "screen dump differs:\n--- expected\n${expected_screen}--- actual\n${screen}---\n")
  endif()
endif()

set(expected_status 0)
if(EXISTS ${base}.status)
  file(STRINGS ${base}.status expected_status LIMIT_COUNT 1)
endif()
if(NOT status STREQUAL expected_status)
  string(APPEND failures "exit status ${status}, expected ${expected_status}\n")
endif()

if(EXISTS ${base}.err)
  file(READ ${base}.err expected_err)
  if(NOT err STREQUAL expected_err)
    string(APPEND failures "standard error differs:\n--- expected\n${expected_err}--- actual\n${err}---\n")
  endif()
elseif(NOT err STREQUAL "")
  string(APPEND failures "unexpected standard error:\n${err}\n")
endif()

# Files: exactly those of NAME.files, with the same bytes.
file(GLOB_RECURSE written RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
set(expected_files "")
if(IS_DIRECTORY ${base}.files)
  file(GLOB_RECURSE expected_files RELATIVE ${base}.files ${base}.files/*)
endif()
foreach(f ${expected_files})
  if(NOT EXISTS ${WORK_DIR}/${f})
    string(APPEND failures "file ${f} was not written\n")
  else()
    file(SHA256 ${WORK_DIR}/${f} got)
    file(SHA256 ${base}.files/${f} want)
    if(NOT got STREQUAL want)
      string(APPEND failures "file ${f} differs from ${name}.files/${f}\n")
    endif()
  endif()
endforeach()
foreach(f ${written})
  list(FIND expected_files ${f} known)
  list(FIND fixtures ${f} fixture)
  if(known EQUAL -1 AND fixture EQUAL -1)
    string(APPEND failures "unexpected file ${f} was written\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${name}:\n${failures}")
endif()
