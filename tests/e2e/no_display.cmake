# Runs the program with no display it can use and checks that it says it needs
# one, on a first line of its own with the program's reason in brackets, then
# gives the toolkit's own reason (what the toolkit said while it opened the
# display: its warnings and its last message), and ends with an error code
# (not a crash, which would be 134 or a signal). And when the program dies
# while the display opens, everything said until then still reaches the error
# output.

# A display number no X server on this machine holds.
set(n 987)
while(EXISTS "/tmp/.X11-unix/X${n}" OR EXISTS "/tmp/.X${n}-lock")
  math(EXPR n "${n} + 1")
endwhile()

# The program once more, in a folder of its own (a hard link, or a copy) with
# a qt.conf that sends the toolkit to a plugin folder holding no platform
# plugin: the X platform plugin cannot load, whether the display answers or
# not (it is never asked).
set(bare ${WORK}/no-platform-plugins)
file(REMOVE_RECURSE ${bare})
file(MAKE_DIRECTORY ${bare}/plugins)
file(CREATE_LINK ${PROGRAM} ${bare}/plemvar COPY_ON_ERROR)
file(WRITE ${bare}/qt.conf "[Paths]\nPlugins = ${bare}/plugins\n")

# A stand-in for the X library, loaded ahead of it, whose XOpenDisplay says a
# line and aborts, as a library failing inside the display's opening would
# (or a sanitizer's report): built here with the compiler the program was
# built with, without the program's own options.
set(standin ${WORK}/abort-opening)
file(MAKE_DIRECTORY ${standin})
file(WRITE ${standin}/abort_opening.cpp [=[
#include <cstdlib>
#include <unistd.h>
extern "C" void* XOpenDisplay(const char*) {
  static const char line[] = "abort-opening: the X library gives up inside XOpenDisplay\n";
  if (write(STDERR_FILENO, line, sizeof line - 1) < 0) {}
  std::abort();
}
]=])
execute_process(COMMAND ${COMPILER} -shared -fPIC -o ${standin}/abort_opening.so ${standin}/abort_opening.cpp
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "The stand-in X library does not build:\n${err}")
endif()

# Each case: what it is, the program run, the environment (set here rather
# than through `cmake -E env`, which would turn the program's abort into an
# exit code of 1 of its own), how it ends (1 unless given), the program's
# reason on its first line (none: no line of the program's own), and texts
# the lines after it hold, in that order (none: nothing follows).
set(fatal "no Qt platform plugin could be initialized")
set(cases no_display x_silent wayland_only both_named no_platform platform_alone no_plugins no_screen
  dies_opening)

set(no_display_what "no display")
set(no_display_env "")
set(no_display_reason "neither DISPLAY nor WAYLAND_DISPLAY is set")
set(no_display_after "")

# The toolkit's warning that it could not connect comes before its last word.
set(x_silent_what "X display that does not answer")
set(x_silent_env DISPLAY=:${n})
set(x_silent_reason "the display named, DISPLAY=:${n}, could not be opened")
set(x_silent_after "qt.qpa.xcb: could not connect to display :${n}\n" "${fatal}")

# A Wayland session names its display in WAYLAND_DISPLAY alone.
set(wayland_only_what "Wayland-only session whose display does not exist")
set(wayland_only_env WAYLAND_DISPLAY=plemvar-test-nowhere-${n} XDG_SESSION_TYPE=wayland)
set(wayland_only_reason "the display named, WAYLAND_DISPLAY=plemvar-test-nowhere-${n}, could not be opened")
set(wayland_only_after "${fatal}")

# Both named: the reason names both, the X display (which the toolkit tries)
# first.
set(both_named_what "X and Wayland displays named, neither of which answers")
set(both_named_env DISPLAY=:${n} WAYLAND_DISPLAY=plemvar-test-nowhere-${n})
set(both_named_reason
  "the display named, DISPLAY=:${n} and WAYLAND_DISPLAY=plemvar-test-nowhere-${n}, could not be opened")
set(both_named_after "qt.qpa.xcb: could not connect to display :${n}\n" "${fatal}")

set(no_platform_what "platform that does not exist")
set(no_platform_env DISPLAY=:${n} QT_QPA_PLATFORM=plemvar-test-nowhere)
set(no_platform_reason "the platform named, QT_QPA_PLATFORM=plemvar-test-nowhere, could not be started")
set(no_platform_after "Could not find the Qt platform plugin \"plemvar-test-nowhere\"" "${fatal}")

# A platform that needs no display (a VNC server, a screen of its own) is
# named by QT_QPA_PLATFORM alone: the toolkit is asked to start it.
set(platform_alone_what "platform named alone, which does not exist")
set(platform_alone_env QT_QPA_PLATFORM=plemvar-test-nowhere)
set(platform_alone_reason "the platform named, QT_QPA_PLATFORM=plemvar-test-nowhere, could not be started")
set(platform_alone_after "Could not find the Qt platform plugin \"plemvar-test-nowhere\"" "${fatal}")

set(no_plugins_what "X display named, whose platform plugin cannot load")
set(no_plugins_program ${bare}/plemvar)
set(no_plugins_env DISPLAY=:${n})
set(no_plugins_reason "the display named, DISPLAY=:${n}, could not be opened")
set(no_plugins_after "Could not find the Qt platform plugin \"xcb\"" "${fatal}")

# The frame-buffer platform starts without its device, with no screen: the
# toolkit's warnings while it started say why.
set(no_screen_what "platform that starts without a screen")
set(no_screen_env DISPLAY=:${n} QT_QPA_PLATFORM=linuxfb:fb=/plemvar-test-nowhere/fb0)
set(no_screen_reason "the platform named, QT_QPA_PLATFORM=linuxfb:fb=/plemvar-test-nowhere/fb0, has no screen")
set(no_screen_after "Failed to open framebuffer /plemvar-test-nowhere/fb0")

# The process ends by the signal: no word of the program's own, but what the
# library said.
set(dies_opening_what "X library that aborts while the display opens")
set(dies_opening_env DISPLAY=:${n} LD_PRELOAD=${standin}/abort_opening.so)
set(dies_opening_ends "Subprocess aborted")
set(dies_opening_reason "")
set(dies_opening_after "abort-opening: the X library gives up inside XOpenDisplay\n")

foreach(case IN LISTS cases)
  set(what "${${case}_what}")
  set(program ${PROGRAM})
  if(DEFINED ${case}_program)
    set(program ${${case}_program})
  endif()
  set(ends 1)
  if(DEFINED ${case}_ends)
    set(ends "${${case}_ends}")
  endif()
  foreach(name DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE LD_PRELOAD)
    unset(ENV{${name}})
  endforeach()
  foreach(setting IN LISTS ${case}_env)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${setting}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endforeach()
  execute_process(COMMAND ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  message(STATUS "${what}: stderr:\n${err}")
  if(NOT rc STREQUAL ends)
    message(SEND_ERROR "${what}: ended with ${rc}, expected ${ends}")
    continue()
  endif()
  set(first "")
  if(NOT "${${case}_reason}" STREQUAL "")
    set(first "Plemvar needs a display: start it from an X or Wayland desktop session (${${case}_reason}).\n")
  endif()
  string(LENGTH "${first}" length)
  string(SUBSTRING "${err}" 0 ${length} head)
  if(NOT head STREQUAL first)
    message(SEND_ERROR "${what}: the first line is not\n${first}")
    continue()
  endif()
  string(SUBSTRING "${err}" ${length} -1 rest)
  if("${${case}_after}" STREQUAL "" AND NOT rest STREQUAL "")
    message(SEND_ERROR "${what}: more than the one line")
  endif()
  foreach(text IN LISTS ${case}_after)
    string(FIND "${rest}" "${text}" at)
    if(at LESS 0)
      message(SEND_ERROR "${what}: the toolkit's reason after the first line lacks (in this order):\n${text}")
      break()
    endif()
    string(LENGTH "${text}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endforeach()
