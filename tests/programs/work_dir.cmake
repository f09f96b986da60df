# For the tests that run programs of their own (run.cmake): an empty work
# directory with the tables that make_tables writes from TABLES.
function(prepare_work_dir dir tables)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${MAKE_TABLES} ${tables} ${dir} RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "${tables} could not be written")
  endif()
endfunction()
