#!/bin/sh
# Instructions per unit of work: each benchmark shortened to a tenth (its
# loop bound rewritten), run under callgrind, the start-up (hello.fst) taken
# off, divided by the units the shortened run does. Needs valgrind and the
# Release build that bench/run.sh makes.
#   sh bench/instructions.sh [name ...]
set -e
case "$1" in
  -h|--help)
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
    echo "names: numeric_loop strings calls arrays procedures arrays2d concat parsing (default: all)"
    exit 0 ;;
esac
cd "$(dirname "$0")/.."
BUILD=build-release
OUT="$BUILD/bench/instructions"
mkdir -p "$OUT"
command -v valgrind >/dev/null 2>&1 || { echo "valgrind is needed" >&2; exit 1; }

# name, loop bound in the program, shortened bound, units of the shortened
# run, what a unit is.
TABLE="numeric_loop 6000000 600000 600000 numeric-loop_step
strings 1500000 150000 150000 string-work_step
calls 150 15 328365 call_of_fib
arrays 3000 300 600000 array_step
procedures 2000000 200000 200000 DO_work_call
arrays2d 2500 250 600000 2-D_array_step
concat 20000 2000 100000 piece_added_to_a_line
parsing 400000 40000 40000 line_parsed"

count() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$BUILD/bin/quorix" --batch "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

"$BUILD/bin/quorixc" examples/hello.prg -o "$OUT/hello.fst"
START=$(count "$OUT/hello.fst")
echo "start-up: $START instructions"
echo "$TABLE" | while read -r name bound short units unit; do
  if [ $# -gt 0 ] && ! echo " $* " | grep -q " $name "; then continue; fi
  sed "s/\\b$bound\\b/$short/" "bench/programs/$name.prg" >"$OUT/$name.prg"
  "$BUILD/bin/quorixc" "$OUT/$name.prg" -o "$OUT/$name.fst"
  TOTAL=$(count "$OUT/$name.fst")
  echo "$name: $(( (TOTAL - START) / units )) instructions per $(echo "$unit" | tr _ ' ')"
done
