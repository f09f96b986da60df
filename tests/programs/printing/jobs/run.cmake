# Print jobs (a GRAP target) written to PDF files (QUORIX_PRINT_PDF), read
# back with poppler's pdfinfo and pdftotext: the pages, the text and the
# cells it stands in.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
include(${SOURCE}/../pdf_checks.cmake)
set(failures "")

# run(NAME OUTPUT): runs NAME.prg with its job into NAME.pdf; it must end
# well, with the given standard output and nothing on standard error.
function(run name output)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QUORIX_PRINT_PDF=${name}.pdf
      XDG_CONFIG_HOME=${WORK_DIR}/none ${QUORIX} --batch ${SOURCE}/${name}.prg
    WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 60)
  strip_leak_report(err)
  if(NOT got EQUAL 0 OR NOT out STREQUAL output OR NOT err STREQUAL "")
    set(failures "${failures}${name}: status ${got}, output:\n${out}\n${err}\n" PARENT_SCOPE)
  endif()
endfunction()

# The page is wider than 80 columns, so the left margin becomes 4; it has
# fewer than 60 lines, so the top margin stays 0.
run(three_pages "\nNEXTLINE\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nFILL\nTHIRD\n                0                 0\n")
check(pages three_pages.pdf 3)
check(word three_pages.pdf 1 FIRST 0 0)
check(word three_pages.pdf 1 SECOND 1 0)
check(word three_pages.pdf 1 AWAY 3 20)
check(word three_pages.pdf 2 ROWFIVE 5 10)
check(word three_pages.pdf 2 NEXTLINE 6 4)
check(word three_pages.pdf 2 FILL 19 4)
check(word three_pages.pdf 3 THIRD 0 4)

# The second job of the run gets a file of its own.
run(new_target "\nJOBONE\nINFILE\nJOBTWO\n")
check(pages new_target.pdf 1)
check(word new_target.pdf 1 JOBONE 1 4)
check(absent new_target.pdf INFILE)
check(word new_target-2.pdf 1 JOBTWO 1 4)
# The margin the job set stays a setting after it.
check(file infile.txt "\r\n    INFILE")

# A file that cannot be written: the job does not start, and once ignored
# switching the printer on does not ask again.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QUORIX_PRINT_PDF=no/such/folder/job.pdf
    XDG_CONFIG_HOME=${WORK_DIR}/none ${QUORIX} --batch --answer retry,ignore
    ${SOURCE}/cannot_start.prg
  WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 60)
strip_leak_report(err)
set(asked "[!!! Error !!!] This printer is not responding.\nWhat do you want to do?\n  answer: ")
if(NOT got EQUAL 0 OR NOT out STREQUAL "\non the console\ndone\n" OR
   NOT err STREQUAL "${asked}Retry\n${asked}Ignore\n")
  set(failures "${failures}cannot_start: status ${got}, output:\n${out}\n${err}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
