#!/usr/bin/env bash
# Start-up of Plemvar beside a bare Qt program (a maximized main window with a
# label and a text box), both from the same build:
#   - instructions up to the first painted frame of the main window (counted
#     by callgrind when valgrind is installed, otherwise wall time in ms),
#   - resident memory once settled after start-up ("idle"), and after an
#     engine was chosen and every window and frame of the program was opened
#     and closed once ("opened": the six parts pickers, the cam selector, the
#     cross reference, the toolkit, "Dyno Run", the machine shop and the
#     port-work frame; read once the closed windows let their drawings go).
# Each figure is given for both programs and as Plemvar's ratio to the bare
# one, on a screen of 1600x1000: offscreen and, when Xvfb is installed, on an
# X server (with openbox when installed).
#
#   bench/startup/compare.sh [build-dir] [runs]
# Every figure is the median of `runs` runs (default 3).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
runs=${2:-3}
bare=$build/bench/startup/startup_bare
plem=$build/bench/startup/startup_plemvar
for p in "$bare" "$plem"; do
  [[ -x $p ]] || { echo "missing $p: build the targets startup_bare and startup_plemvar" >&2; exit 1; }
done

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Instructions to the first frame (or milliseconds without valgrind), one run.
count1() {
  if command -v valgrind >/dev/null; then
    # Only the program's own process counts (a platform plugin may start a
    # helper, which callgrind reports on too).
    local log pid
    log=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" frame >/dev/null 2>"$log" &
    pid=$!
    wait "$pid" || true
    sed -n "s/^==$pid== Collected : \([0-9]*\).*/\1/p" "$log"
    rm -f "$log"
  else
    local t0 t1
    t0=$(date +%s%N); "$1" frame >/dev/null 2>&1; t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000))
  fi
}

# Median instructions (or milliseconds) of `runs` runs.
count() { for ((i = 0; i < runs; i++)); do count1 "$1"; done | median; }

# Median resident memory (KiB) of `runs` runs in a mode.
rss() {
  for ((i = 0; i < runs; i++)); do "$1" "$2" 2>/dev/null | sed -n 's/^rss_kb //p'; done | median
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", (b > 0 ? a / b : 0)}'; }

measure() {
  local where=$1 unit=Ir
  command -v valgrind >/dev/null || unit=ms
  local cb cp ib ip ob op
  cb=$(count "$bare"); cp=$(count "$plem")
  ib=$(rss "$bare" idle); ip=$(rss "$plem" idle)
  ob=$(rss "$bare" opened); op=$(rss "$plem" opened)
  printf '%-10s %-22s %14s %14s %8s\n' "$where" "figure" "bare" "Plemvar" "ratio"
  printf '%-10s %-22s %14s %14s %8s\n' "" "first frame ($unit)" "$cb" "$cp" "$(ratio "$cp" "$cb")"
  printf '%-10s %-22s %14s %14s %8s\n' "" "RSS idle (KiB)" "$ib" "$ip" "$(ratio "$ip" "$ib")"
  printf '%-10s %-22s %14s %14s %8s\n' "" "RSS opened (KiB)" "$ob" "$op" "$(ratio "$op" "$ob")"
}

source "$here/../desktop.sh"
screen=$(offscreen_screen)
QT_QPA_PLATFORM=offscreen:configfile=$screen measure offscreen
rm -f "$screen"

if command -v Xvfb >/dev/null; then
  start_desktop
  DISPLAY=:$display QT_QPA_PLATFORM=xcb measure "xvfb${wm:++wm}"
fi
