#!/bin/sh
# Builds the engine benchmarks in Release and runs them once, beside
# xbase64 (Debian libxbase64-dev) when it is installed, and the index
# and PACK benchmarks beside SQLite (libsqlite3-dev).
set -e
cd "$(dirname "$0")"
dpkg -s libxbase64-dev >/dev/null 2>&1 || echo "libxbase64-dev not installed: no comparison"
cmake -S . -B ../../build-bench-db -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build ../../build-bench-db -j4
../../build-bench-db/db_bench "$@"
[ -x ../../build-bench-db/index_bench ] && ../../build-bench-db/index_bench "$@"
[ -x ../../build-bench-db/pack_bench ] && ../../build-bench-db/pack_bench "$@"
[ -x ../../build-bench-db/bulk_bench ] && ../../build-bench-db/bulk_bench "$@"
