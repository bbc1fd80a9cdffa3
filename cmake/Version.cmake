# The program's version as X.Y.Z (from the project's version, a missing part counting as 0),
# for `orvex --version` and the package. Sources include it as "cli/Version.h".
set(ORVEX_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
if(PROJECT_VERSION_PATCH STREQUAL "")
  string(APPEND ORVEX_VERSION ".0")
else()
  string(APPEND ORVEX_VERSION ".${PROJECT_VERSION_PATCH}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in
               ${CMAKE_BINARY_DIR}/generated/cli/Version.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
