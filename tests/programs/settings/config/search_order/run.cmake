# Where config.dat is looked for, first found wins: the program's directory,
# the current directory, the data directory, then quorix/ in
# $XDG_CONFIG_HOME, else in ~/.config. Each place holds a config.dat of
# its own (its name in another case) with its own DECIMALS; the run after
# each is taken away must show the next place's.
file(REMOVE_RECURSE ${WORK_DIR})
foreach(dir program current data xdg/quorix home/.config/quorix)
  file(MAKE_DIRECTORY ${WORK_DIR}/${dir})
endforeach()
file(COPY ${SOURCE}/show_decimals.prg DESTINATION ${WORK_DIR}/program)
set(places program/Config.Dat current/config.dat data/CONFIG.DAT xdg/quorix/config.DAT
  home/.config/quorix/config.dat)
set(decimals 5 4 3 1 6)
foreach(place decimal IN ZIP_LISTS places decimals)
  file(WRITE ${WORK_DIR}/${place} "DECIMALS=${decimal}\n")
endforeach()

# Runs the program; `xdg` says whether XDG_CONFIG_HOME is set.
function(run_case xdg expected)
  if(xdg)
    set(user XDG_CONFIG_HOME=${WORK_DIR}/xdg)
  else()
    set(user --unset=XDG_CONFIG_HOME)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QUORIX_DATA_DIR=${WORK_DIR}/data
      HOME=${WORK_DIR}/home ${user} ${QUORIX} --batch ${WORK_DIR}/program/show_decimals.prg
    WORKING_DIRECTORY ${WORK_DIR}/current INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
  string(STRIP "${out}" out)
  if(NOT status STREQUAL "0" OR NOT err STREQUAL "" OR NOT out STREQUAL "${expected}")
    message(SEND_ERROR "with ${remaining}: expected ${expected}, status ${status}\n"
      "--- standard output\n${out}\n--- standard error\n${err}---")
  endif()
endfunction()

set(remaining "all five")
run_case(TRUE "0.33333")
# Taken away one by one, and the output of the place that is next.
set(gone program/Config.Dat current/config.dat data/CONFIG.DAT)
set(next "0.3333" "0.333" "0.3")
foreach(file shown IN ZIP_LISTS gone next)
  file(REMOVE ${WORK_DIR}/${file})
  set(remaining "${file} taken away")
  run_case(TRUE "${shown}")
endforeach()
set(remaining "XDG_CONFIG_HOME unset")
run_case(FALSE "0.333333")
file(REMOVE ${WORK_DIR}/home/.config/quorix/config.dat)
set(remaining "none left")
run_case(FALSE "0.33")
