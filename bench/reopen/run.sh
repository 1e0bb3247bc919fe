#!/usr/bin/env bash
# Opening the program's windows again, as a user going back and forth, on an
# X server of 1600x1000 with openbox (Xvfb), and the memory the windows keep
# over many openings (there and offscreen). See reopen_windows.cpp for what
# each figure is; times are in ms, medians over the cycles.
#
#   bench/reopen/run.sh [build-dir] [cycles] [memory-cycles]
# Run it on a quiet machine: the figures are wall times.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
cycles=${2:-15}
memcycles=${3:-200}
prog=$build/bench/reopen/reopen_windows
[[ -x $prog ]] || { echo "missing $prog: build the target reopen_windows" >&2; exit 1; }
command -v Xvfb >/dev/null && command -v openbox >/dev/null || { echo "needs Xvfb and openbox" >&2; exit 1; }

source "$here/../desktop.sh"
start_desktop

echo "== opening again after 300 ms away (xvfb+wm)"
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$prog" timing "$cycles" 300 2>/dev/null
echo "== opening again after 5 s away (xvfb+wm)"
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$prog" timing "$((cycles < 5 ? cycles : 5))" 5000 2>/dev/null
echo "== memory, every window opened $memcycles times (xvfb+wm)"
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$prog" memory "$memcycles" 2>/dev/null
echo "== memory, every window opened $memcycles times (offscreen 1600x1000)"
screen=$(offscreen_screen)
QT_QPA_PLATFORM=offscreen:configfile=$screen "$prog" memory "$memcycles" 2>/dev/null
rm -f "$screen"
