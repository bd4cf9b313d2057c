# Fails when a source file of a layer includes a header of a layer it may not use.
# Called by the build (see kobaru_layer in the top CMakeLists.txt) with
#   -DLAYER=name -DALLOWED=a,b,c -DFOLDER=src/name -DSTAMP=file
# Both forms of an include are read, "layer/file.h" and <layer/file.h>; an include that climbs
# out of its folder ("../file.h", "x/../../y.h") is refused outright, since it would reach a
# header without naming its layer.
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
file(GLOB_RECURSE sources "${FOLDER}/*.h" "${FOLDER}/*.cpp")
set(layers core link dialogs figures cad export platform cli gui schedule jwcad sheet win)
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]")
set(wrong "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "${include_line}")
  foreach(line IN LISTS includes)
    if(line MATCHES "${include_line}[^>\"]*\\.\\./")
      string(APPEND wrong "\n  ${source}: ${line} (a path out of its folder; name the layer: \"layer/file.h\")")
      continue()
    endif()
    if(NOT line MATCHES "${include_line}([a-z_]+)/")
      continue()
    endif()
    set(used "${CMAKE_MATCH_1}")
    list(FIND layers "${used}" known)
    list(FIND ALLOWED "${used}" allowed)
    if(known GREATER -1 AND allowed EQUAL -1 AND NOT used STREQUAL LAYER)
      string(APPEND wrong "\n  ${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(wrong)
  message(FATAL_ERROR "The layer '${LAYER}' may use only: ${ALLOWED}. These includes reach another layer:${wrong}")
endif()
file(WRITE "${STAMP}" "")
