# The manual page, the bash completion, the copyright file and the Debian package
# (`make package` in the build directory, or `make package` at the top).

find_program(ORVEX_GZIP gzip REQUIRED)

# The manual page carries the program's version; installed compressed, as Debian expects.
set(ORVEX_MANUAL ${CMAKE_BINARY_DIR}/man/orvex.1)
configure_file(${PROJECT_SOURCE_DIR}/man/orvex.1 ${ORVEX_MANUAL} @ONLY)
add_custom_command(
  OUTPUT ${ORVEX_MANUAL}.gz
  COMMAND ${ORVEX_GZIP} -9nc ${ORVEX_MANUAL} > ${ORVEX_MANUAL}.gz
  DEPENDS ${ORVEX_MANUAL}
  COMMENT "Compressing the manual page")
add_custom_target(manual ALL DEPENDS ${ORVEX_MANUAL}.gz)
install(FILES ${ORVEX_MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/completion/orvex.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME orvex)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(ORVEX_MAINTAINER "ORVEX maintainers" CACHE STRING "The Maintainer field of the package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvex)
set(CPACK_PACKAGE_VERSION ${ORVEX_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVEX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen solver for DC resistor networks")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "ORVEX solves five classic direct-current resistor networks in an 80x25 terminal:\n"
       "Thevenin and Norton equivalents, delta-wye conversions, a resistor bridge,\n"
       "Millman's theorem and superposition, with circuit pictures, engineering units,\n"
       "help pages and short speaker tones.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries the programs link (ncursesw, ALSA, the C++ library) become the
# package's dependencies, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The manual page has no warnings.
add_test(NAME manual_lint COMMAND ${PROJECT_SOURCE_DIR}/tests/package/manual_lint.sh
                                  ${ORVEX_MANUAL})
set_tests_properties(manual_lint PROPERTIES SKIP_RETURN_CODE 77)
# The bash completion offers what a table of partly typed lines expects.
add_test(NAME bash_completion COMMAND ${PROJECT_SOURCE_DIR}/tests/package/completion_test.sh
                                      ${PROJECT_SOURCE_DIR}/completion/orvex.bash)
# The package unpacked into a scratch root runs from there.
add_test(NAME package_runs COMMAND ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh
                                   ${CMAKE_BINARY_DIR})
set_tests_properties(package_runs PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
