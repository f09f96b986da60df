#!/bin/sh
# Partners are answered wherever a quorix program waits for the user:
# inside BROWSE, MENU TO, the memo editor and a listing's pause (requests
# answered, commands that could move the tables answered busy), in the
# window system's wait of a run with windows, and qdde advise ends after
# its SECONDS in all while notices keep coming. One line per case
# (arguments, exit status, stdout, stderr), then each program's output,
# compared with waits_served.expected.
# Usage: waits_served.sh QUORIX QDDE MAKE_TABLES SOURCES EXPECTED WORKDIR
set -u
. "$(dirname "$(realpath "$0")")/serving_setup.sh"

place_is() {
  [ "$(timeout 5 "$qdde" --timeout 2 request WAITS Memory PLACE 2> /dev/null)" = "$1" ]
}

# Waits until WAITS says it waits at PLACE.
reached() { await "WAITS never reached $1" place_is "$1"; }

repeat() {
  i=0
  while [ $i -lt "$1" ]; do printf '%s' "$2"; i=$((i + 1)); done
}

{
  echo "--- inside statements (batch)"
  # Each wait lasts long enough for the cases, then its key goes on.
  hold='{Wait 6000}'
  keys="$hold{Esc}$hold{Enter}$hold{Ctrl+W}$hold{Enter}$(repeat 300 '{Wait 200}x')"
  timeout 120 "$quorix" --batch --keys "$keys" waits.prg > waits.out 2>&1 &
  waits=$!
  listening WAITS || exit 1
  for place in browse menu memo list; do
    reached $place || exit 1
    echo "- $place"
    run request WAITS Memory GREETING
    run request WAITS PEOPLE NAME
    run execute WAITS PEOPLE "GO TOP"
    run poke WAITS Memory GREETING changed
    run request WAITS PEOPLE "NAME[GO.1]"
  done
  reached inkey || exit 1
  echo "- inkey"
  run execute WAITS PEOPLE "GO 3"
  run poke WAITS Memory GREETING changed
  run poke WAITS Memory STOP yes
  wait $waits
  echo "waits (status $?):"
  cat waits.out

  echo "--- the window system's wait (WAIT with windows)"
  # Each wait is longer than qdde waits for an answer: only the socket's
  # watch ending the window system's wait can answer in time.
  mkdir -m 700 xdg || exit 1
  XDG_RUNTIME_DIR=$work/xdg QT_QPA_PLATFORM=offscreen timeout 120 "$quorix" --keys "$(repeat 6 '{Wait 8000}x')" \
    window.prg > window.out 2> window.err &
  window=$!
  listening WINDOW || exit 1
  run request WINDOW Memory GREETING
  run execute WINDOW PEOPLE "GO 3"
  run request WINDOW PEOPLE NAME
  run poke WINDOW Memory GREETING changed
  run request WINDOW Memory GREETING
  run poke WINDOW Memory STOP yes
  wait $window
  # Its output went to its window; stderr shows only when it failed (a
  # sanitizer's summary of what it left alone goes there too).
  status=$?
  echo "window (status $status):"
  cat window.out
  [ $status -eq 0 ] || cat window.err

  echo "--- qdde advise ends after its seconds in all"
  timeout 120 "$quorix" --batch --keys "$(repeat 200 '{Wait 300}x')" notices.prg \
    > notices.out 2>&1 &
  notices=$!
  listening NOTICES || exit 1
  # Notices come every 300 ms: an advise that waited SECONDS for each
  # would never end before the timeout.
  timeout 15 "$qdde" advise NOTICES PEOPLE NAME 2 > advise.out 2> advise.err
  status=$?
  echo "advise NOTICES PEOPLE NAME 2 | $status | notices: $(grep -c '^NAME: N' advise.out) or more | $(cat advise.err)"
  run poke NOTICES Memory STOP yes
  wait $notices
  echo "notices (status $?):"
  cat notices.out
} > actual 2>&1
# How many notices came depends on the machine: at least one is the case.
sed 's/| notices: [1-9][0-9]* or more |/| notices: some |/' actual > shown
diff -u "$expected" shown
