# The programs of this folder call into the probe library (PROBE_LIBRARY,
# built beside the tests). Each runs as run_program.cmake runs any program,
# but from a folder of its own that holds the program, its expectations and
# the library as libqxprobe.so, so that the program finds the library in
# its directory. With QUORIX_UPDATE_EXPECTED=1 the expectations written
# there are copied back here.
file(GLOB programs RELATIVE ${SOURCE} ${SOURCE}/*.prg)
set(work_root ${WORK_DIR})
foreach(program_file ${programs})
  get_filename_component(case ${program_file} NAME_WLE)
  set(stage ${work_root}/${case}.program)
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage})
  file(GLOB case_files ${SOURCE}/${case}.*)
  file(COPY ${case_files} DESTINATION ${stage})
  file(COPY_FILE ${PROBE_LIBRARY} ${stage}/libqxprobe.so)
  set(PROGRAM ${stage}/${program_file})
  set(WORK_DIR ${work_root}/${case})
  include(${SOURCE}/../../run_program.cmake)
  if("$ENV{QUORIX_UPDATE_EXPECTED}" STREQUAL "1")
    foreach(ext out err status)
      if(EXISTS ${stage}/${case}.${ext})
        file(COPY_FILE ${stage}/${case}.${ext} ${SOURCE}/${case}.${ext})
      else()
        file(REMOVE ${SOURCE}/${case}.${ext})
      endif()
    endforeach()
  endif()
endforeach()
if(NOT programs)
  message(FATAL_ERROR "no programs in ${SOURCE}")
endif()
