# The program names the shared libraries it needs as the loader knows them, by
# their SONAMEs: the password library among the ones it is linked with, and no
# library by the file name of one release (libfoo.so.1.2.3), which a machine
# with another release of it does not have. Called by ctest with PROGRAM and
# OBJDUMP.
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
if(NOT headers MATCHES "\n +NEEDED +libsodium\\.so\\.[0-9]+\n")
  message(FATAL_ERROR "the program is not linked with libsodium by its SONAME")
endif()
file(STRINGS "${PROGRAM}" released REGEX "lib[A-Za-z0-9_+-]+\\.so\\.[0-9]+\\.[0-9]+")
if(released)
  message(FATAL_ERROR "the program names a library by the file of one release: ${released}")
endif()
