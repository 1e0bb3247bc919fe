# Runs the program with no display named and checks that it says it needs one
# and ends with an error code (not a crash, which would be 134 or a signal).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROGRAM}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc STREQUAL "1")
  message(FATAL_ERROR "exit code ${rc}, expected 1; stderr: ${err}")
endif()
if(NOT err MATCHES "needs a display" OR NOT err MATCHES "X or Wayland")
  message(FATAL_ERROR "no plain message about the display on stderr: ${err}")
endif()
message(STATUS "stderr: ${err}")
