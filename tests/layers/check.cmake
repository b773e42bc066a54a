# Fails when a source under SRC_DIR includes a header of a folder above its
# own. The folders stand as layers, lowest first; a call upward goes through
# the routes of foundation/approutes.h instead of an include.
#   cmake -DSRC_DIR=<src> -P check.cmake
set(_layers platform foundation transactions reports masterdata settings shell startup)

get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC_DIR}")
  message(FATAL_ERROR "no source folder: ${SRC_DIR}")
endif()

file(GLOB_RECURSE _files RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.h" "${SRC_DIR}/*.cpp")
set(_climbs "")
set(_checked 0)
foreach(_file IN LISTS _files)
  string(REGEX MATCH "^[^/]+" _folder "${_file}")
  list(FIND _layers "${_folder}" _own)
  if(_own LESS 0)
    continue() # the entry point beside the folders stands above them all
  endif()
  math(EXPR _checked "${_checked} + 1")
  file(STRINGS "${SRC_DIR}/${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" _target "${_line}")
    list(FIND _layers "${_target}" _other)
    if(_other GREATER _own)
      string(STRIP "${_line}" _line)
      string(APPEND _climbs "\n  ${_file}: ${_line}")
    endif()
  endforeach()
endforeach()

if(_checked EQUAL 0)
  message(FATAL_ERROR "no sources found under ${SRC_DIR}")
endif()
if(_climbs)
  message(FATAL_ERROR "includes that climb from a lower folder to a higher one:${_climbs}")
endif()
message(STATUS "${_checked} sources, every include points down")
