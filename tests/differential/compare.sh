#!/bin/sh
# Generates random xBase programs and runs each through two quorix
# binaries, keeping (and shrinking) those whose runs differ.
set -eu
usage() {
  cat <<USAGE
usage: $0 [--seed N] [--count N] [--blocks N] [--jobs N] [--quorixc OLDC NEWC]
          [--keep DIR] [--no-shrink] OLD NEW

Writes COUNT programs (seeds N, N+1, ...) with tests/differential/generate.py,
runs each with 'OLD --batch' and 'NEW --batch' (10 s limit each), and compares
standard output, standard error and exit status. Programs that differ are
kept in DIR (default: a new folder under /tmp), shrunk by line removal to
NAME.small.prg. Exit status 1 when any program differs.

  --seed N      first seed (default 1)
  --count N     number of programs (default 100)
  --blocks N    statement blocks per program (default 25)
  --keep DIR    folder for the programs that differ
  --jobs N      programs compared at once (default 2)
  --quorixc OLDC NEWC
                also compare the images and listings of both compilers
  --no-shrink   keep differing programs as generated
USAGE
}
seed=1 count=100 blocks=25 keep= shrink=--shrink jobs=2 compilers=
while [ $# -gt 0 ]; do
  case $1 in
    --help|-h) usage; exit 0 ;;
    --seed) seed=$2; shift 2 ;;
    --count) count=$2; shift 2 ;;
    --blocks) blocks=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --quorixc) compilers="--quorixc $(realpath "$2") $(realpath "$3")"; shift 3 ;;
    --no-shrink) shrink=; shift ;;
    --*) usage >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { usage >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
old=$(realpath "$1") new=$(realpath "$2")
gen=$(mktemp -d /tmp/qdiff-gen.XXXXXX)
trap 'rm -rf "$gen"' EXIT
python3 "$here/generate.py" --seed "$seed" --count "$count" --blocks "$blocks" --out "$gen"
status=0
python3 "$here/run_both.py" --jobs "$jobs" $compilers $shrink "$old" "$new" "$gen"/*.prg > "$gen/report.txt" || status=$?
cat "$gen/report.txt"
if [ "$status" -ne 0 ]; then
  [ -n "$keep" ] || keep=$(mktemp -d /tmp/qdiff-kept.XXXXXX)
  mkdir -p "$keep"
  for f in $(sed -n 's/^\([^:]*\.prg\): .*/\1/p' "$gen/report.txt"); do
    cp "$f" "$keep/"
    [ ! -f "${f%.prg}.small.prg" ] || cp "${f%.prg}.small.prg" "$keep/"
  done
  echo "kept in $keep"
fi
exit "$status"
