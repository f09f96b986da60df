#!/bin/sh
# Starts a virtual X display, runs a program in a window there, types a
# line and a key and clicks into the window with xdotool, and compares what
# the program read with the expected lines. Every wait is bounded.
# Usage: run_input_smoke.sh QUORIX SOURCE_DIR WORK_DIR
set -u
QUORIX=$1
SOURCE=$2
WORK=$3
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool: run scripts/install-deps.sh"; exit 1; }
done
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
cp "$SOURCE/input_smoke.prg" .

server=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# The server picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.txt 2>xvfb.log &
server=$!
tries=0
while [ ! -s display.txt ]; do
  tries=$((tries + 1))
  [ $tries -gt 100 ] && { echo "Xvfb did not start"; cat xvfb.log; exit 1; }
  sleep 0.1
done
DISPLAY=":$(cat display.txt)"
export DISPLAY
export QT_QPA_PLATFORM=xcb

"$QUORIX" input_smoke.prg >quorix.out 2>quorix.err &
program=$!

# Waits until events.txt has $1 lines (the program read that step).
await_lines() {
  tries=0
  while [ "$( (cat events.txt 2>/dev/null) | wc -l)" -lt "$1" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 300 ] || ! kill -0 "$program" 2>/dev/null; then
      echo "the program did not read step $1"; cat events.txt quorix.err 2>/dev/null
      echo "windows of the program: $(xdotool search --pid "$program" 2>/dev/null | tr '\n' ' ')"
      echo "typed into $window, focus on $(xdotool getwindowfocus 2>/dev/null)"
      exit 1
    fi
    sleep 0.1
  done
}

tries=0
window=""
while [ -z "$window" ]; do
  tries=$((tries + 1))
  [ $tries -gt 300 ] && { echo "no window appeared"; cat quorix.err; exit 1; }
  sleep 0.1
  window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1)
done
# The window is drawn and the program is about to read: focus it then.
await_lines 1
xdotool windowfocus --sync "$window" || exit 1
# A key reader has started when the prompt is on the screen; the keys are
# queued by the server until then, so typing at once is safe.
xdotool type --delay 20 "Jones 7" && xdotool key Return || exit 1
await_lines 2
xdotool key F2 || exit 1
await_lines 3
# The main console window sits at (2, 2) of the screen, its client area
# below a 20-pixel caption and 1-pixel border: a point 6 pixels into the
# client area is in the first cell whatever the font.
xdotool mousemove --window "$window" 9 29 click 1 || exit 1
await_lines 4

tries=0
while kill -0 "$program" 2>/dev/null; do
  tries=$((tries + 1))
  [ $tries -gt 100 ] && { echo "the program did not end"; exit 1; }
  sleep 0.1
done
wait "$program"
status=$?
program=""
[ $status -eq 0 ] || { echo "exit status $status"; cat quorix.err; exit 1; }
# FPUTS ends its lines with CR LF.
tr -d '\r' <events.txt >events.lines
if ! diff -u "$SOURCE/input_smoke.expected" events.lines; then
  echo "the program read other input than was typed"
  exit 1
fi
echo "window input arrived as typed and clicked"
