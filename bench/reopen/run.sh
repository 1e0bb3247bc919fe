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

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
DISPLAY=:$display openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb' EXIT
sleep 1

echo "== opening again after 300 ms away (xvfb+wm)"
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$prog" timing "$cycles" 300 2>/dev/null
echo "== opening again after 5 s away, put away for good (xvfb+wm)"
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$prog" timing "$((cycles < 5 ? cycles : 5))" 5000 dyno selector 2>/dev/null
echo "== memory, every window opened $memcycles times (xvfb+wm)"
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$prog" memory "$memcycles" 2>/dev/null
echo "== memory, every window opened $memcycles times (offscreen 1600x1000)"
# The offscreen screen is as large as the X server's (its own default is 800x800).
screen=$(mktemp --suffix=.json)
echo '{"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]}' >"$screen"
QT_QPA_PLATFORM=offscreen:configfile=$screen "$prog" memory "$memcycles" 2>/dev/null
rm -f "$screen"
