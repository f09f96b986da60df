# What the sound thread renders, read back from the WAV file it writes
# instead of the device (QUORIX_SOUND_FILE) and from its note log
# (QUORIX_SOUND_LOG): the length of the sound and its pitches, and that
# the end of a run and a fatal error stop the notes still waiting.
find_program(PYTHON python3 REQUIRED)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(check ${PYTHON} ${SOURCE}/check_sound.py)
set(failures "")

# run(NAME STATUS OUTPUT [SETTINGS...]): runs NAME.prg, by default with
# its sound into NAME.wav and its notes into NAME.log; the exit status and
# standard output must be as given, and only a fatal error writes to
# standard error.
function(run name status output)
  set(settings ${ARGN})
  if(NOT settings)
    set(settings QUORIX_SOUND_FILE=${name}.wav QUORIX_SOUND_LOG=${name}.log)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${settings}
      XDG_CONFIG_HOME=${WORK_DIR}/none ${QUORIX} --batch ${SOURCE}/${name}.prg
    WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 30)
  if(NOT got STREQUAL status OR NOT out STREQUAL output OR
     (status EQUAL 0 AND NOT err STREQUAL ""))
    set(failures "${failures}${name}: status ${got}, output:\n${out}\n${err}\n" PARENT_SCOPE)
  endif()
endfunction()

# check(ARGS...): one check of check_sound.py.
function(check)
  execute_process(COMMAND ${check} ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
    OUTPUT_VARIABLE out RESULT_VARIABLE got)
  if(NOT got EQUAL 0)
    set(failures "${failures}${out}\n" PARENT_SCOPE)
  endif()
endfunction()

run(three_notes 0 "")
check(wave three_notes.wav 1.5 0.05 130.81 146.83 164.81)

run(tone_second 0 "\n.T. .T. .T.\n")
check(wave tone_second.wav 0.9887 0.03 36)

run(cut_at_end 0 "\n.T.\n")
check(shorter cut_at_end.wav 5)

# Error 3 (a value not numeric) is fatal in this run's error file.
check(errdat ERR.DAT 3)
run(cut_by_fatal 3 "")
check(shorter cut_by_fatal.wav 5)

# 1996 pauses, then the one c of octave 4 after the stop.
run(full_queue 0 "\n.T.\n.F.\n")
check(log full_queue.log 1997 "note 48 length 64")

# A device that will not open: the notes and the tone take their time in
# silence, and nothing is said about it.
run(missing_device 0 "\n.T.\n" QUORIX_SOUND_DEVICE=no-such-device)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
