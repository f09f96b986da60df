# Installing (cmake --install) and the Debian package (cpack -G DEB): the
# programs in bin/, quorix's window module in lib/quorix/, the system files in share/quorix/ (the data directory,
# which the installed runtime finds beside its own bin/), the manual pages
# in share/man/man1/.
install(TARGETS quorix quorixc RUNTIME DESTINATION bin)
# The window module, where quorix looks for it from its own bin/.
install(TARGETS quorix_window_module LIBRARY DESTINATION lib/quorix)
foreach(program tarnel2 qdde)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()
set(manual_pages ${PROJECT_SOURCE_DIR}/docs/man/quorix.1 ${PROJECT_SOURCE_DIR}/docs/man/quorixc.1)
if(TARGET tarnel2 AND EXISTS ${PROJECT_SOURCE_DIR}/docs/man/tarnel2.1)
  list(APPEND manual_pages ${PROJECT_SOURCE_DIR}/docs/man/tarnel2.1)
endif()
install(FILES ${manual_pages} DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "runtime and compiler for xBase programs")
set(CPACK_PACKAGE_CONTACT "quorix maintainers <maintainers@quorix.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The run-time dependencies are read from the programs' shared libraries;
# the console font is asked for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries quorix opens on first use (platform/CMakeLists.txt) are no
# link dependencies, so the package names them: libNAME.so.N is libNAMEN.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
foreach(soname ${QUORIX_OPENED_LIBRARIES})
  string(REGEX REPLACE "^(lib[^.]+)\\.so\\.([0-9]+)$" "\\1\\2" package ${soname})
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${package}")
endforeach()
include(CPack)
