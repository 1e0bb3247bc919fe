# Runs the program with no display it can use and checks that it says it needs
# one and ends with an error code (not a crash, which would be 134 or a
# signal): with no display named, with an X display named where no server
# answers, with a Wayland display named that does not exist, and with a
# platform named by hand that cannot start.

# A display number no X server on this machine holds.
set(n 987)
while(EXISTS "/tmp/.X11-unix/X${n}" OR EXISTS "/tmp/.X${n}-lock")
  math(EXPR n "${n} + 1")
endwhile()

# The environment of each case, set here rather than through `cmake -E env`,
# which would turn the program's abort into an exit code of 1 of its own.
set(cases "no display" "X display that does not answer" "Wayland display that does not exist"
  "platform that does not exist")
set(env_0 "")
set(env_1 DISPLAY=:${n})
set(env_2 WAYLAND_DISPLAY=plemvar-test-nowhere-${n} XDG_SESSION_TYPE=wayland)
set(env_3 DISPLAY=:${n} QT_QPA_PLATFORM=plemvar-test-nowhere)

set(i 0)
foreach(what IN LISTS cases)
  foreach(name DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE)
    unset(ENV{${name}})
  endforeach()
  foreach(setting IN LISTS env_${i})
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${setting}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endforeach()
  execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc STREQUAL "1")
    message(SEND_ERROR "${what}: exit code ${rc}, expected 1; stderr: ${err}")
  elseif(NOT err MATCHES "^Plemvar needs a display: start it from an X or Wayland desktop session \\([^\n]+\\)\\.\n$")
    message(SEND_ERROR "${what}: not the one plain message about the display on stderr: ${err}")
  endif()
  message(STATUS "${what}: stderr: ${err}")
  math(EXPR i "${i} + 1")
endforeach()
