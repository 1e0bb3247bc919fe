# Runs the program with no display it can use and checks that it says it needs
# one, on a line of its own with the program's reason in brackets, after what
# the toolkit and the libraries under it said while it opened the display,
# then gives the toolkit's last word when it has one, and ends with an error
# code (not a crash, which would be 134 or a signal). Nothing is held back:
# when the program dies while the display opens, what was said until then has
# reached the error output.

# A display number no X server on this machine holds, above the end-to-end
# tests' own (:100 to :999): one of those, running at the same time in this
# or another test run, could otherwise start its server on the very number
# between this check and the program's start, and the program would find a
# display that answers.
set(n 1987)
while(EXISTS "/tmp/.X11-unix/X${n}" OR EXISTS "/tmp/.X${n}-lock")
  math(EXPR n "${n} + 1")
endwhile()

# What this run builds and writes goes into a folder of its own, removed at
# the end: runs at the same time keep apart.
string(RANDOM LENGTH 12 run)
set(WORK ${WORK}/no-display-${run})
file(MAKE_DIRECTORY ${WORK})

# The program once more, in a folder of its own (a hard link, or a copy) with
# a qt.conf that sends the toolkit to a plugin folder holding no platform
# plugin: the X platform plugin cannot load, whether the display answers or
# not (it is never asked).
set(bare ${WORK}/no-platform-plugins)
file(REMOVE_RECURSE ${bare})
file(MAKE_DIRECTORY ${bare}/plugins)
file(CREATE_LINK ${PROGRAM} ${bare}/plemvar COPY_ON_ERROR)
file(WRITE ${bare}/qt.conf "[Paths]\nPlugins = ${bare}/plugins\n")

# Stand-ins, built here with the compiler the program was built with, without
# the program's own options: an X library whose XOpenDisplay says a line and
# aborts, as a library failing inside the display's opening would (or a
# sanitizer's report), loaded ahead of the library; and an X display that
# takes connections and never answers, as a server that hangs would.
set(standin ${WORK}/stand-ins)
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
# silent_display <first number> <milliseconds> <program>: listens as the
# first X display from that number on whose socket (the abstract one, which
# the X library tries first) is free and which has no server's socket file or
# lock, says on its standard output which it is ("display :<number>"), then
# starts the program on it. Every connection it takes gets no answer: it is
# read from and hung up after the milliseconds given (a bounded wait for the
# test; the X library alone would wait for ever). Once the program ended,
# says how many it took ("taken <count>"), and ends as the program ended.
file(WRITE ${standin}/silent_display.cpp [=[
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  using Clock = std::chrono::steady_clock;
  const auto hold = std::chrono::milliseconds(std::atoi(argv[2]));
  int listener = -1;
  int number = std::atoi(argv[1]);
  for (;; ++number) {
    const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (access(name.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) continue;
    listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) return 2;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const socklen_t length = offsetof(sockaddr_un, sun_path) + 1 + name.size();
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(listener, 16) == 0) break;
    close(listener);
    if (number > std::atoi(argv[1]) + 1000) return 2;
  }
  std::printf("display :%d\n", number);
  std::fflush(stdout);
  const std::string display = ":" + std::to_string(number);
  setenv("DISPLAY", display.c_str(), 1);
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    execv(argv[3], argv + 3);
    _exit(127);
  }
  std::vector<std::pair<int, Clock::time_point>> taken;
  int count = 0;
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::printf("taken %d\n", count);
      std::fflush(stdout);
      if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
      }
      return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    }
    pollfd watched{listener, POLLIN, 0};
    poll(&watched, 1, 20);
    for (int fd; (fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
      taken.emplace_back(fd, Clock::now()), ++count;
    for (auto it = taken.begin(); it != taken.end();) {
      char sink[4096];
      while (read(it->first, sink, sizeof sink) > 0) {
      }
      if (Clock::now() - it->second >= hold) {
        close(it->first);
        it = taken.erase(it);
      } else {
        ++it;
      }
    }
  }
}
]=])
execute_process(COMMAND ${COMPILER} -shared -fPIC -o ${standin}/abort_opening.so ${standin}/abort_opening.cpp
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "The stand-in abort_opening does not build:\n${err}")
endif()
execute_process(COMMAND ${COMPILER} -o ${standin}/silent_display ${standin}/silent_display.cpp
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "The stand-in silent_display does not build:\n${err}")
endif()

# Each case: what it is, the program run, what it is run through (a
# display of its own), the environment (set here rather than through
# `cmake -E env`, which would turn the program's abort into an exit code of 1
# of its own), how it ends (1 unless given), the program's reason on its line
# (none: no line of the program's own), texts the lines before it hold, in
# that order (none: nothing comes before it), and texts the lines after it
# hold, in that order (none: nothing follows). @display@ stands for the
# display the program was run on, as what it was run through names it.
# The toolkit's last word is its reason alone: its advice for a broken
# installation and its list of platforms, which mislead where the display is
# what failed, are left out.
set(fatal "This application failed to start because no Qt platform plugin could be initialized.\n")
set(advice "Reinstall" "Available platform plugins")
set(cases no_display x_refused x_silent wayland_only both_named no_platform platform_alone no_plugins no_screen
  dies_opening)

set(no_display_what "no display")
set(no_display_env "")
set(no_display_reason "neither DISPLAY nor WAYLAND_DISPLAY is set")
set(no_display_before "")
set(no_display_after "")

# The toolkit's warning that it could not connect comes before the program's
# line, its last word after it.
set(x_refused_what "X display named where no server listens")
set(x_refused_env DISPLAY=:${n})
set(x_refused_reason "the display named, DISPLAY=:${n}, could not be opened")
set(x_refused_before "qt.qpa.xcb: could not connect to display :${n}\n")
set(x_refused_after "${fatal}")

# A display that takes the connection and never answers, then hangs up: the
# same, once it hangs up. Its numbers lie above those of the other cases,
# which find none there.
set(x_silent_what "X display that takes the connection and never answers")
math(EXPR silent_from "${n} + 1000")
set(x_silent_through ${standin}/silent_display ${silent_from} 1500)
set(x_silent_reason "the display named, DISPLAY=@display@, could not be opened")
set(x_silent_before "qt.qpa.xcb: could not connect to display @display@\n")
set(x_silent_after "${fatal}")

# A Wayland session names its display in WAYLAND_DISPLAY alone.
set(wayland_only_what "Wayland-only session whose display does not exist")
set(wayland_only_env WAYLAND_DISPLAY=plemvar-test-nowhere-${n} XDG_SESSION_TYPE=wayland)
set(wayland_only_reason "the display named, WAYLAND_DISPLAY=plemvar-test-nowhere-${n}, could not be opened")
set(wayland_only_before "Qt platform plugin \"wayland\"")
set(wayland_only_after "${fatal}")

# Both named: the reason names both, the X display (which the toolkit tries)
# first.
set(both_named_what "X and Wayland displays named, neither of which answers")
set(both_named_env DISPLAY=:${n} WAYLAND_DISPLAY=plemvar-test-nowhere-${n})
set(both_named_reason
  "the display named, DISPLAY=:${n} and WAYLAND_DISPLAY=plemvar-test-nowhere-${n}, could not be opened")
set(both_named_before "qt.qpa.xcb: could not connect to display :${n}\n")
set(both_named_after "${fatal}")

set(no_platform_what "platform that does not exist")
set(no_platform_env DISPLAY=:${n} QT_QPA_PLATFORM=plemvar-test-nowhere)
set(no_platform_reason "the platform named, QT_QPA_PLATFORM=plemvar-test-nowhere, could not be started")
set(no_platform_before "Could not find the Qt platform plugin \"plemvar-test-nowhere\"")
set(no_platform_after "${fatal}")

# A platform that needs no display (a VNC server, a screen of its own) is
# named by QT_QPA_PLATFORM alone: the toolkit is asked to start it.
set(platform_alone_what "platform named alone, which does not exist")
set(platform_alone_env QT_QPA_PLATFORM=plemvar-test-nowhere)
set(platform_alone_reason "the platform named, QT_QPA_PLATFORM=plemvar-test-nowhere, could not be started")
set(platform_alone_before "Could not find the Qt platform plugin \"plemvar-test-nowhere\"")
set(platform_alone_after "${fatal}")

set(no_plugins_what "X display named, whose platform plugin cannot load")
set(no_plugins_program ${bare}/plemvar)
set(no_plugins_env DISPLAY=:${n})
set(no_plugins_reason "the display named, DISPLAY=:${n}, could not be opened")
set(no_plugins_before "Could not find the Qt platform plugin \"xcb\"")
set(no_plugins_after "${fatal}")

# The frame-buffer platform starts without its device, with no screen: the
# toolkit's warnings while it started say why, and nothing follows.
set(no_screen_what "platform that starts without a screen")
set(no_screen_env DISPLAY=:${n} QT_QPA_PLATFORM=linuxfb:fb=/plemvar-test-nowhere/fb0)
set(no_screen_reason "the platform named, QT_QPA_PLATFORM=linuxfb:fb=/plemvar-test-nowhere/fb0, has no screen")
set(no_screen_before "Failed to open framebuffer /plemvar-test-nowhere/fb0")
set(no_screen_after "")

# The process ends by the signal: no word of the program's own, but what the
# library said.
set(dies_opening_what "X library that aborts while the display opens")
set(dies_opening_env DISPLAY=:${n} LD_PRELOAD=${standin}/abort_opening.so)
set(dies_opening_ends "Subprocess aborted")
set(dies_opening_reason "")
set(dies_opening_before "abort-opening: the X library gives up inside XOpenDisplay\n")
set(dies_opening_after "")

# Whether `part` of what case `what` wrote holds the texts `texts` in that
# order (none: whether it is empty); `where` names the part.
function(check_holds what where part texts)
  if("${texts}" STREQUAL "")
    if(NOT part STREQUAL "")
      message(SEND_ERROR "${what}: something comes ${where}")
    endif()
    return()
  endif()
  foreach(text IN LISTS texts)
    string(FIND "${part}" "${text}" at)
    if(at LESS 0)
      message(SEND_ERROR "${what}: the lines ${where} lack (in this order):\n${text}")
      return()
    endif()
    string(LENGTH "${text}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${part}" ${at} -1 part)
  endforeach()
endfunction()

set(asan_options "$ENV{ASAN_OPTIONS}")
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
  set(ENV{ASAN_OPTIONS} "${asan_options}")
  foreach(setting IN LISTS ${case}_env)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${setting}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endforeach()
  # A program built with AddressSanitizer's shared runtime (GCC's) refuses to
  # start with a library loaded ahead of that runtime unless told not to check.
  if(DEFINED ENV{LD_PRELOAD})
    if(asan_options STREQUAL "")
      set(ENV{ASAN_OPTIONS} "verify_asan_link_order=0")
    else()
      set(ENV{ASAN_OPTIONS} "${asan_options}:verify_asan_link_order=0")
    endif()
  endif()
  execute_process(COMMAND ${${case}_through} ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 30)
  message(STATUS "${what}: stderr:\n${err}")
  if(NOT rc STREQUAL ends)
    message(SEND_ERROR "${what}: ended with ${rc}, expected ${ends}")
    continue()
  endif()
  foreach(part reason before after)
    set(${part} "${${case}_${part}}")
  endforeach()
  if(DEFINED ${case}_through)
    if(NOT out MATCHES "^display (:[0-9]+)\ntaken [1-9]")
      message(SEND_ERROR "${what}: no display named, or no connection to it: ${out}")
      continue()
    endif()
    foreach(part reason before after)
      string(REPLACE "@display@" "${CMAKE_MATCH_1}" ${part} "${${part}}")
    endforeach()
  endif()
  foreach(text IN LISTS advice)
    string(FIND "${err}" "${text}" at)
    if(NOT at LESS 0)
      message(SEND_ERROR "${what}: the toolkit's advice is given (${text})")
    endif()
  endforeach()
  set(say "Plemvar needs a display: start it from an X or Wayland desktop session")
  if("${reason}" STREQUAL "")
    string(FIND "${err}" "${say}" at)
    if(NOT at LESS 0)
      message(SEND_ERROR "${what}: the program says it needs a display")
    endif()
    check_holds("${what}" "in all" "${err}" "${before}")
    continue()
  endif()
  # The program's line, on a line of its own.
  set(line "${say} (${reason}).\n")
  string(FIND "${err}" "${line}" at)
  if(at LESS 0)
    message(SEND_ERROR "${what}: no line\n${line}")
    continue()
  endif()
  string(SUBSTRING "${err}" 0 ${at} said_before)
  if(NOT said_before STREQUAL "" AND NOT said_before MATCHES "\n$")
    message(SEND_ERROR "${what}: the program's line does not begin a line")
  endif()
  string(LENGTH "${line}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${err}" ${at} -1 said_after)
  check_holds("${what}" "before the program's line" "${said_before}" "${before}")
  check_holds("${what}" "after the program's line" "${said_after}" "${after}")
endforeach()

file(REMOVE_RECURSE ${WORK})
