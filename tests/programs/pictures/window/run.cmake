# Pictures and charts where they can be seen: screenshots of runs on the
# offscreen display (the pixels of a loaded PNG at their cell, read back
# from a Picture field, and the bars of a chart), a print job's PDF, a
# damaged memo block, and GRAPHIC with the probe charting server.
find_program(PYTHON python3 REQUIRED)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(tool ${PYTHON} ${SOURCE}/../pictures.py)
set(failures "")
file(COPY ${SOURCE}/photo.png DESTINATION ${WORK_DIR})
# The display's runtime directory must be the user's alone.
file(MAKE_DIRECTORY ${WORK_DIR}/runtime)
file(CHMOD ${WORK_DIR}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${MAKE_TABLES} ${SOURCE}/pics.tables ${WORK_DIR} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "pics.tables could not be made")
endif()

# The sanitizer run reports the suppressed leaks of the font library on
# standard error; that report is not the program's.
function(strip_leak_report var)
  string(REGEX REPLACE "-+\nSuppressions used:\n.*-+\n+" "" text "${${var}}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# shown(NAME): runs NAME.prg in a window on the offscreen display; its
# last screenshot becomes NAME.png.
function(shown name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      QUORIX_SCREENSHOT=${WORK_DIR}/${name}.png XDG_RUNTIME_DIR=${WORK_DIR}/runtime
      ${QUORIX} ${SOURCE}/${name}.prg
    WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 60)
  strip_leak_report(err)
  if(NOT got EQUAL 0 OR NOT err STREQUAL "")
    set(failures "${failures}${name}: status ${got}\n${out}\n${err}\n" PARENT_SCOPE)
  endif()
  file(GLOB shots ${WORK_DIR}/${name}-*.png)
  list(SORT shots)
  list(GET shots -1 last)
  file(RENAME ${last} ${WORK_DIR}/${name}.png)
endfunction()

# batch(NAME OUTPUT [ENV...]): runs NAME.prg with --batch; it must end well
# with that standard output and ${expected_err} (nothing unless set) on
# standard error.
function(batch name output)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK_DIR}/none ${ARGN}
      ${QUORIX} --batch ${SOURCE}/${name}.prg
    WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 60)
  strip_leak_report(err)
  if(NOT got EQUAL 0 OR NOT out STREQUAL output OR NOT err STREQUAL "${expected_err}")
    set(failures "${failures}${name}: status ${got}, output:\n${out}\n${err}\n" PARENT_SCOPE)
  endif()
endfunction()

# check(EXPECTED ARGS...): pictures.py ARGS must succeed and print EXPECTED.
function(check expected)
  execute_process(COMMAND ${tool} ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
    OUTPUT_VARIABLE out RESULT_VARIABLE got)
  if(NOT got EQUAL 0 OR NOT out STREQUAL expected)
    set(failures "${failures}pictures.py ${ARGN}: ${out}\n" PARENT_SCOPE)
  endif()
endfunction()

# The variable's copy at cell 2, 2 and the field's at 6, 10: their top-left
# pixels at column * 8 + 4, row * 16 + 4; then the field again, read back
# from the memo file by a second run.
shown(show)
check("" at show.png photo.png 20 36)
check("" at show.png photo.png 84 100)
shown(show_again)
check("" at show_again.png photo.png 20 36)

shown(buttons)
check("45,85\n" find buttons.png photo.png)

# Bars of 10, 20 and 40 on an axis to 50: 0.2, 0.4 and 0.8 of the plot's
# 400 pixels, in the display colours 1, 2 and 3.
shown(bars)
check("000080 0.20\n008000 0.40\n008080 0.80\n" bars bars.png 5 10 595 400)

# The picture is an image of its own 30 x 10 pixels on the page, and the
# chart's title is text there.
batch(printed "\nprinted\n" QUORIX_PRINT_PDF=printed.pdf)
execute_process(COMMAND pdfimages -list printed.pdf WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE images RESULT_VARIABLE got)
if(NOT got EQUAL 0 OR NOT images MATCHES "\n +1 +[0-9]+ +image +30 +10 ")
  set(failures "${failures}printed.pdf images:\n${images}\n")
endif()
execute_process(COMMAND pdftotext printed.pdf - WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE text RESULT_VARIABLE got)
if(NOT got EQUAL 0 OR NOT text MATCHES "PRINTEDSALES" OR NOT text MATCHES "50")
  set(failures "${failures}printed.pdf text:\n${text}\n")
endif()

# The stored picture's memo block (block 1) claims 200 lines of 90 bytes:
# more than the block's own length.
check("" patch PICS.DBT 518 200)
# (? starts its line before the value fails.)
batch(damaged "\nISIZE error               138\nSAY error               138\n\n? error               138\nafter\n")

# The probe server records each call of the table; the chart it gives back
# is kept by the window.
batch(graphic "\ndrawn\n" QUORIX_CHART_SERVER=${CHART_SERVER}
  QUORIX_CHART_SERVER_LOG=${WORK_DIR}/calls.log)
file(READ ${WORK_DIR}/calls.log calls)
if(NOT calls MATCHES "^1 \"C\" \"rt\"\n" OR NOT calls MATCHES "\n4 \"Draw\" 4 128\n" OR
   NOT calls MATCHES "\n135 \"top\"\n136 \"side\"\n127 3.000000 4.000000\n128 \"a\" \"b\"\n138 2 65 0\n"
   OR NOT calls MATCHES "\n101\n125\n7\n5\n2\n$")
  set(failures "${failures}calls.log:\n${calls}\n")
endif()

# Charts of data and areas that would divide by zero or read past an
# array draw all the same (the sanitizer run reports nothing); unequal
# series and a scatter plot of two arrays are error 104; GRAPHIC without a
# server shows its box.
file(READ ${SOURCE}/chart_edges.out edges)
set(expected_err "[!!! Error !!!] Can't Access Graphic Server\nMust Be in a Path.\n")
batch(chart_edges "${edges}")
set(expected_err "")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
