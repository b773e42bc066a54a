# Takes the screenshot of the main window, and beside it those of the windows
# an owner saw cut, in a fresh X server and fails unless the pictures were
# written. Called by ctest with XVFB_RUN, TESTS and OUTPUT.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
set(windows aabarangkategori aabaranghapus aadokterhapus aabaranginput-existing ccvasinput frmpengaturan2)
set(pictures "${OUTPUT}")
foreach(window IN LISTS windows)
  list(APPEND pictures "${folder}/${window}.png")
endforeach()
file(REMOVE ${pictures})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb "MERAPU_SCREENSHOT=${OUTPUT}"
          "${XVFB_RUN}" -a -s "-screen 0 1280x800x24"
          "${TESTS}" --gtest_filter=ShellScreenshot.*:WindowScreenshots.* --gtest_brief=0
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the screenshot test failed (${result})")
endif()
foreach(picture IN LISTS pictures)
  if(NOT EXISTS "${picture}")
    message(FATAL_ERROR "no screenshot was written to ${picture}")
  endif()
  file(SIZE "${picture}" size)
  message(STATUS "screenshot: ${picture} (${size} bytes)")
endforeach()
