#!/usr/bin/env bash
# Runs a test program on a virtual screen of the given size under a window
# manager, once for each desktop scale, set the way desktops set it (Xft.dpi).
# One X server serves every scale. Usage: run_on_screen.sh WIDTHxHEIGHT PROGRAM
set -u
size=$1
program=$2
work=$(mktemp -d)
server="" wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the resources set below outlive each program's connection.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/server.log"; echo "no X server"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

HOME="$work" openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
# The manager announces itself a moment before it frames new windows.
sleep 0.5

unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
failed=0
for percent in 100 125 150 175 200 250 300; do
  echo "Xft.dpi: $((96 * percent / 100))" | xrdb -nocpp -merge
  echo "== ${size} at ${percent}%"
  FRINGOLAB_SCREEN="$size" FRINGOLAB_DESKTOP_PERCENT="$percent" "$program" || failed=1
done
exit $failed
