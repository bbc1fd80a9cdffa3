# Fails when a file of one layer includes a header of a layer it may not use.
#   cmake -DSOURCE_ROOT=<src> -DLAYER_TABLE=<file> -P CheckLayers.cmake
# The table has one line per layer: "<folder>: <folders it may include>...". Every folder
# under SOURCE_ROOT must be in the table, so a new folder cannot escape the check.

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${LAYER_TABLE} lines)
set(layers "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([a-z_]+): (.*)$" match "${line}")
  set(folder ${CMAKE_MATCH_1})
  string(REPLACE " " ";" allowed_${folder} "${CMAKE_MATCH_2}")
  list(APPEND layers ${folder})
endforeach()

set(violations "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SOURCE_ROOT}/${folder})
    continue()
  endif()
  if(NOT folder IN_LIST layers)
    list(APPEND violations "${folder}/ is not a layer of the build")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/${folder}/*.h
       ${SOURCE_ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(include IN LISTS includes)
      string(REGEX MATCH "\"([^\"/]+)/" match "${include}")
      if(match AND NOT CMAKE_MATCH_1 IN_LIST allowed_${folder})
        string(STRIP "${include}" include)
        list(APPEND violations "${file}: ${include}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that point up or sideways between layers:\n  ${text}")
endif()
