# One static library per folder of src/, linking only the layers beneath it.
#
#   orvex_layer(<folder> [BELOW <layer>...])
#
# builds orvex_<folder> from src/<folder>/*.cpp and links the named lower layers. Each layer
# also records which folders its files may include (itself and everything beneath it); the
# layer_includes test reads that list and fails on any include that points upward.

set_property(GLOBAL PROPERTY ORVEX_LAYERS "")

function(orvex_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "BELOW")
  set(target orvex_${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${ORVEX_SOURCE_ROOT})
  set(allowed ${folder})
  foreach(lower IN LISTS LAYER_BELOW)
    target_link_libraries(${target} PUBLIC orvex_${lower})
    get_property(lower_allowed GLOBAL PROPERTY ORVEX_LAYER_ALLOWED_${lower})
    list(APPEND allowed ${lower_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY ORVEX_LAYER_ALLOWED_${folder} "${allowed}")
  set_property(GLOBAL APPEND PROPERTY ORVEX_LAYERS ${folder})
endfunction()

# Writes one line per layer, "<folder>: <folder it may include>...", for the include check.
function(orvex_write_layer_table path)
  get_property(layers GLOBAL PROPERTY ORVEX_LAYERS)
  set(table "")
  foreach(folder IN LISTS layers)
    get_property(allowed GLOBAL PROPERTY ORVEX_LAYER_ALLOWED_${folder})
    list(JOIN allowed " " allowed_text)
    string(APPEND table "${folder}: ${allowed_text}\n")
  endforeach()
  file(WRITE ${path} "${table}")
endfunction()
