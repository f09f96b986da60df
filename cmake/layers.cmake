# Reads layers.txt and makes each folder it names a static library,
# quorix_<folder>, whose include directory exposes that folder alone
# (as <folder>/...), linked PRIVATE against the layers it may use. A file
# that includes a header of a layer it may not use then fails to compile.

# quorix_layer_dependencies(<layer> <out-var>): the layers <layer> may use.
function(quorix_layer_dependencies layer out)
  file(STRINGS ${PROJECT_SOURCE_DIR}/layers.txt lines REGEX "^${layer}:")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "layers.txt has no line for ${layer}")
  endif()
  string(REGEX REPLACE "^${layer}:[ ]*" "" deps "${lines}")
  separate_arguments(deps)
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

# quorix_layer(): call from a layer's CMakeLists.txt. Every .cpp of the
# folder except *_main.cpp and the files QUORIX_LAYER_EXCLUDE names (set
# by the caller: the window side, which is built apart) belongs to the
# library. Extra arguments are
# further link libraries (Qt, system libraries), PUBLIC when the layer's
# headers need them.
function(quorix_layer)
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  foreach(excluded ${QUORIX_LAYER_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(quorix_${layer} STATIC ${sources})
  # The folder is reached through a directory of its own that holds only
  # a link to it, so that its include path shows no other folder.
  set(root ${CMAKE_BINARY_DIR}/layer_include/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
  target_include_directories(quorix_${layer} PUBLIC ${root})
  quorix_layer_dependencies(${layer} deps)
  foreach(dep ${deps})
    target_link_libraries(quorix_${layer} PRIVATE quorix_${dep})
  endforeach()
  if(ARGN)
    target_link_libraries(quorix_${layer} ${ARGN})
  endif()
endfunction()
