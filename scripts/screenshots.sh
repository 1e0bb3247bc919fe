#!/usr/bin/env bash
# Makes the README's pictures from the program itself:
#   docs/main-window.png  the main window with a full combination
#   docs/dyno-run.png     "Dyno Run" with two runs: the previous one and one
#                         with a longer-duration cam
#
# Installs what is missing and builds the program as the test commands do
# (scripts/setup.sh), then starts build/plemvar on an X server of its own
# (Xvfb, 1600x1000) under the openbox window manager and drives it with real
# mouse and keyboard input (xdotool): File > Open reads a combination file,
# the "Dyno Room" button runs it, "Return", the camshaft picker chooses
# another cam, and the "Dyno Room" button runs it again. The pictures are
# taken by tools/grabwindow (Qt only), with at most 256 colours.
#
# The program runs from a folder of its own, /tmp/plemvar (the file's path
# shows in the summary, so it is the same on every machine); the script stops
# when that folder exists already.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repo=$PWD

bash scripts/setup.sh plemvar
cmake -S tools/grabwindow -B build/grabwindow -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/grabwindow >/dev/null
grab=$repo/build/grabwindow/grabwindow

folder=/tmp/plemvar
work=$(mktemp -d)
pids=()
made_folder=no
finish() {
  # Only the processes this script started, newest first.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ "$made_folder" = yes ] && rm -rf "$folder"
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "screenshots: $*" >&2
  if [ -n "${program:-}" ] && [ -n "${DISPLAY:-}" ]; then
    echo "the program's windows on the screen:" >&2
    for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
      echo "  $w $(xprop -id "$w" WM_NAME 2>/dev/null)" >&2
    done
    echo "  the active window: $(xdotool getactivewindow 2>/dev/null || echo none)" >&2
  fi
  exit 1
}

# Runs the command until it succeeds, for at most $1 seconds.
wait_for() {
  local limit=$1 what=$2
  shift 2
  local end=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < end)) || fail "$what (waited $limit s)"
    sleep 0.1
  done
}

# ---- The program's folder: the program, its pictures and one engine file ----------

mkdir "$folder" 2>/dev/null || fail "$folder exists already (another run, or left over): remove it first"
made_folder=yes
cp build/plemvar "$folder/"
cp -r build/plpics "$folder/"
mkdir "$folder/engine files"
# A 350 small-block Chevy as the parts catalogs give it: Holley 650 cfm,
# Edelbrock Performer RPM, Competition Cams 206/206 hydraulic, stock rods,
# stock pistons, Edelbrock 64 cc heads. 7 lines ended by CR LF.
printf '%s\r\n' \
  '"SB Chevy - big journal",2.5802,.499,0,9.025' \
  '"Holley","Competition Cams","OEM","Edelbrock"' \
  '"OEM","Edelbrock",1.5,.508,"  64.0 cc        2.02         1.60             .508",5.7' \
  '-5.9,1.54,1250,.545,1,"Edelbrock Performer RPM"' \
  '" 206/206   425/425   110/110   110    H ",650,"Chevy",349.8,4,3.48' \
  '"S",.022,4,4' \
  '"clean","street","gasoline"' >"$folder/engine files/350.plm"

# ---- The desktop: Xvfb, then openbox -----------------------------------------------

# The X server picks a free display and writes its number once it accepts
# connections.
Xvfb -screen 0 1600x1000x24 -nolisten tcp -displayfd 3 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
display_known() { [ -s "$work/display" ] && [ "$(wc -l <"$work/display")" -ge 1 ]; }
wait_for 30 "Xvfb did not start" display_known
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for 30 "openbox did not take charge of the X server" wm_running

# ---- The program ---------------------------------------------------------------------

"$folder/plemvar" >"$work/plemvar.log" 2>&1 &
program=$!
pids+=("$program")

alive() { kill -0 "$program" 2>/dev/null || fail "the program ended: $(cat "$work/plemvar.log")"; }
# The first visible window of the program whose title matches $1 ("" when none).
window() { xdotool search --all --onlyvisible --pid "$program" --name "$1" 2>/dev/null | head -n1 || true; }
shown() { alive && [ -n "$(window "$1")" ]; }
gone() { alive && [ -z "$(window "$1")" ]; }
active() { alive && [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ]; }
# Where a window's top edge stands on the screen.
top_of() { xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}'; }
# The pointer out of the way (no hover look, no balloon tip), in the screen's
# bottom right corner, outside the windows' contents.
park() { xdotool mousemove 1599 999; }

wait_for 60 "the main window did not come up" shown '^Plemvar$'
main=$(window '^Plemvar$')
wait_for 30 "the main window did not become the active one" active "$main"

# File > Open. The File menu opens right below the menu bar: where it opens
# tells the menu bar's height, and so where the window's controls begin.
windows_now() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | sort; }
before=$(windows_now)
xdotool key alt+f
menu=""
menu_open() {
  alive
  menu=$(comm -13 <(echo "$before") <(windows_now) | head -n1)
  [ -n "$menu" ]
}
wait_for 30 "the File menu did not open" menu_open
menubar=$(($(top_of "$menu") - $(top_of "$main")))
xdotool key o
wait_for 30 "the Open dialog did not come up" shown '^Open$'
dialog=$(window '^Open$')
wait_for 30 "the Open dialog did not become the active window" active "$dialog"
xdotool type --delay 20 "$folder/engine files/350.plm"
xdotool key Return
# A completion list that was still open takes the first Enter.
open_closed() { gone '^Open$'; }
if ! (wait_for 10 "" open_closed) 2>/dev/null; then xdotool key Return; fi
wait_for 30 "the Open dialog did not close" gone '^Open$'
wait_for 30 "the main window did not become the active one again" active "$main"
park
mkdir -p docs
"$grab" --trim "$main" docs/main-window.png

# The main window's controls are laid out in twips (1/1440 inch, 15 to a
# pixel at design size) and scaled to fit the window below its menu bar.
read -r width height < <(xwininfo -id "$main" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
# Clicks the main window at a point given in its design twips (below: the
# centres of the buttons, options and list rows it clicks).
click_main() {
  read -r x y < <(awk -v w="$width" -v h="$height" -v m="$menubar" -v tx="$1" -v ty="$2" 'BEGIN {
    px = w / 9600; if ((h - m) / 6555 < px) px = (h - m) / 6555; if (px < 1 / 30) px = 1 / 30
    printf "%d %d\n", tx * px, m + ty * px }')
  xdotool mousemove --window "$main" "$x" "$y" click 1
}
# "Dyno Run" is laid out at 15 twips to a pixel whatever its size; it has no
# menu bar.
click_dyno() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; }

# The "Dyno Room" button: the first run.
click_main 5527 667
park
wait_for 60 "\"Dyno Run\" did not come up" shown '^Dyno Run$'
dyno=$(window '^Dyno Run$')
wait_for 30 "\"Dyno Run\" did not become the active window" active "$dyno"
click_dyno "$dyno" 5467 6547    # "Return"
wait_for 30 "\"Dyno Run\" did not go away on Return" gone '^Dyno Run$'
wait_for 30 "the main window did not become the active one again" active "$main"

# Another cam: the camshaft picker, "Competition Cams", the 38th row of its
# list (230/230 484/484 110/110 110 H), OK.
click_main 907 3847     # the camshafts button
click_main 4590 622     # "Competition Cams"
click_main 700 2560     # the list's first row
xdotool key Home
for _ in $(seq 37); do xdotool key Down; done
click_main 5407 2647    # OK

# The "Dyno Room" button again: the second run, drawn over the previous one.
click_main 5527 667
park
wait_for 60 "\"Dyno Run\" did not come up again" shown '^Dyno Run$'
wait_for 30 "\"Dyno Run\" did not become the active window again" active "$dyno"
"$grab" --trim "$dyno" docs/dyno-run.png

ls -l docs/main-window.png docs/dyno-run.png
