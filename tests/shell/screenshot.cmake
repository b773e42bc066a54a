# Takes the screenshot of the main window in a fresh X server and fails unless
# a picture was written. Called by ctest with XVFB_RUN, TESTS and OUTPUT.
file(REMOVE "${OUTPUT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb "MERAPU_SCREENSHOT=${OUTPUT}"
          "${XVFB_RUN}" -a -s "-screen 0 1280x800x24"
          "${TESTS}" --gtest_filter=ShellScreenshot.* --gtest_brief=0
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the screenshot test failed (${result})")
endif()
if(NOT EXISTS "${OUTPUT}")
  message(FATAL_ERROR "no screenshot was written to ${OUTPUT}")
endif()
file(SIZE "${OUTPUT}" size)
message(STATUS "screenshot: ${OUTPUT} (${size} bytes)")
