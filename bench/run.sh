#!/bin/sh
# Interpreter benchmarks: builds quorix in Release (build-release/), makes
# sure Lua 5.4 is there, compiles the benchmark programs and prints one
# table of quorix, Lua 5.4 and CPython 3 timings and their ratios.
#   sh bench/run.sh [--runs N] [--only numeric_loop,strings,calls,arrays,procedures,arrays2d,concat,parsing,hello]
set -e
cd "$(dirname "$0")/.."
BUILD=build-release

if ! command -v lua5.4 >/dev/null 2>&1; then
  echo "Installing lua5.4"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends lua5.4
fi
# The system's CPython unless PYTHON names another; a version manager's shim
# would add its own start-up to every run.
if [ -z "$PYTHON" ]; then
  if [ -x /usr/bin/python3 ]; then PYTHON=/usr/bin/python3; else PYTHON=python3; fi
fi
command -v "$PYTHON" >/dev/null 2>&1 || { echo "python3 is needed" >&2; exit 1; }

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target quorix quorixc system_files

FST="$BUILD/bench"
mkdir -p "$FST"
for p in numeric_loop strings calls arrays procedures arrays2d concat parsing; do
  "$BUILD/bin/quorixc" "bench/programs/$p.prg" -o "$FST/$p.fst"
done
"$BUILD/bin/quorixc" examples/hello.prg -o "$FST/hello.fst"

"$PYTHON" bench/measure.py --quorix "$BUILD/bin/quorix" --fst-dir "$FST" "$@"
