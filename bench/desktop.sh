# Sourced by the benchmark scripts that show the program's windows.

# The offscreen screen as large as the X server's below (its own default is
# 800x800): prints the name of a screen file for
# QT_QPA_PLATFORM=offscreen:configfile=<file>; the caller removes it.
offscreen_screen() {
  local screen
  screen=$(mktemp --suffix=.json)
  echo '{"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]}' >"$screen"
  echo "$screen"
}

# An X server of 1600x1000 (Xvfb) on a free display, with openbox when it is
# installed; both end with the script. Sets display, xvfb and wm (empty
# without openbox).
start_desktop() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  wm=
  if command -v openbox >/dev/null; then
    DISPLAY=:$display openbox >/dev/null 2>&1 &
    wm=$!
    # openbox serves the display once it has named itself on the root window.
    if command -v xprop >/dev/null; then
      for _ in $(seq 300); do
        DISPLAY=:$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
      done
    else
      sleep 1
    fi
  fi
  trap '[[ -n $wm ]] && kill $wm; kill $xvfb' EXIT
}
