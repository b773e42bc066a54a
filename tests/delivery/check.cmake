# The delivered pair, put into any folder (a build folder of any name), names
# the database beside the program: database.ini holds the path of the
# Database.db in the same folder. An existing pair is left as it is.
#   cmake -DWORK_DIR=<empty folder> -DDELIVER=<deliver-database.cmake> -P check.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(_bin "${WORK_DIR}/some build/bin")
file(MAKE_DIRECTORY "${_bin}")
execute_process(COMMAND ${CMAKE_COMMAND} -DBIN_DIR=${_bin} -P ${DELIVER} RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "delivery failed: ${_rc}")
endif()
if(NOT EXISTS "${_bin}/Database.db")
  message(FATAL_ERROR "no Database.db beside the program")
endif()
file(READ "${_bin}/database.ini" _ini)
string(STRIP "${_ini}" _ini)
if(NOT _ini STREQUAL "${_bin}/Database.db")
  message(FATAL_ERROR "database.ini names '${_ini}', not the database beside the program")
endif()

file(WRITE "${_bin}/database.ini" "elsewhere.db")
execute_process(COMMAND ${CMAKE_COMMAND} -DBIN_DIR=${_bin} -P ${DELIVER})
file(READ "${_bin}/database.ini" _kept)
if(NOT _kept STREQUAL "elsewhere.db")
  message(FATAL_ERROR "an existing database.ini was overwritten")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
