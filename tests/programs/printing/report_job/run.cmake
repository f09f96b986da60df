# A report printed into a print job (a GRAP target) written to a PDF file
# (QUORIX_PRINT_PDF): its pages and where its text stands on them, read
# back with the checks of the print job tests.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
include(${SOURCE}/../pdf_checks.cmake)
set(failures "")

execute_process(COMMAND ${MAKE_TABLES} ${SOURCE}/stock.tables ${WORK_DIR} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "stock.tables could not be made")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QUORIX_PRINT_PDF=report.pdf QUORIX_TODAY=20260704
    XDG_CONFIG_HOME=${WORK_DIR}/none ${QUORIX} --batch ${SOURCE}/report_job.prg
  WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE /dev/null
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE got TIMEOUT 60)
strip_leak_report(err)
if(NOT got EQUAL 0 OR NOT out STREQUAL "\nprinted                 3\n" OR NOT err STREQUAL "")
  set(failures "report_job: status ${got}, output:\n${out}\n${err}\n")
endif()

# Two records a page; the job's left margin of 4 moves every line but the
# first of a new page, which the job starts in column 0.
check(pages report.pdf 3)
check(word report.pdf 1 Page 0 4)
check(word report.pdf 1 07/04/26 1 4)
check(word report.pdf 1 Qty 4 23)
check(word report.pdf 1 Bolts 7 4)
check(word report.pdf 1 Nuts 8 4)
check(word report.pdf 2 Pins 7 4)
check(word report.pdf 2 Rivets 8 4)
check(word report.pdf 3 Screws 7 4)
check(word report.pdf 3 150 10 23)
check(absent report.pdf AFTERWARDS)
check(pages report-2.pdf 1)
check(word report-2.pdf 1 AFTERWARDS 1 4)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
