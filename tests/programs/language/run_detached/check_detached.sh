#!/bin/sh
# Runs detached.prg in the background and looks at the processes its RUN
# statements started while it still runs: usage QUORIX SOURCE WORK_DIR.
quorix=$1
source=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp "$source/detached.prg" "$work/"
cd "$work" || exit 1
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

XDG_CONFIG_HOME="$work/no-user-configuration" "$quorix" --batch detached.prg \
  >out.txt 2>err.txt </dev/null &
runtime=$!

# Waiting for the program, not timing it: a generous bound so that a
# broken run ends the test instead of hanging it.
tries=0
while [ ! -e ready.txt ]; do
  tries=$((tries + 1))
  if [ $tries -gt 1200 ] || ! kill -0 $runtime 2>/dev/null; then
    echo "FAIL: the program never became ready"
    cat out.txt err.txt
    kill $runtime 2>/dev/null
    exit 1
  fi
  sleep 0.05
done

sleeper=$(cat sleeper.pid)
# RUN returned while the program it started was still running.
[ "$(cat /proc/$sleeper/comm 2>/dev/null)" = sleep ] || fail "the sleeper is not running any more"

# The reporter: its parent is not the runtime, it is in a session of its
# own, not the runtime's, and it reads /dev/null.
runtime_stat=$(cat /proc/$runtime/stat)
set -- ${runtime_stat##*) }
runtime_session=$4
set -- $(cat about.txt)
[ "$1" != "$runtime" ] || fail "the started program is a child of the runtime"
[ "$2" != "$runtime_session" ] || fail "the started program is in the runtime's session"
[ "$4" = /dev/null ] || fail "the started program reads $4, not /dev/null"

# No child of the runtime is a zombie (nor a child at all).
for stat in /proc/[0-9]*/stat; do
  line=$(cat "$stat" 2>/dev/null) || continue
  rest=${line##*) }
  set -- $rest
  if [ "$2" = "$runtime" ]; then
    fail "the runtime has a child in state $1: $line"
  fi
done

: >checked.txt
wait $runtime
status=$?
[ $status -eq 0 ] || fail "the program ended with status $status"
grep -q ended out.txt || fail "the program did not end normally"
[ -s err.txt ] && fail "the program wrote to standard error: $(cat err.txt)"
kill "$sleeper" 2>/dev/null
exit $failed
