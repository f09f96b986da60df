#!/bin/sh
# Builds and runs every test: once in the normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# briefly.
set -e
cd "$(dirname "$0")/.."
# JOBS (and CMAKE_BUILD_PARALLEL_LEVEL for the builds) may be set to share
# the machine.
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
sh scripts/install-deps.sh
sh scripts/build.sh build -DQUORIX_WERROR=ON
(cd build && ctest --output-on-failure -j "$JOBS")
sh scripts/build.sh build-asan -DQUORIX_WERROR=ON -DQUORIX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# Leaks fail the run; the suppressions name the system libraries' own.
LEAKS="suppressions=$(pwd)/tests/leak_suppressions.txt"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="$LEAKS" \
  ctest --output-on-failure -j "$JOBS")
if [ -f tests/fuzz/CMakeLists.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DQUORIX_WERROR=ON -DQUORIX_FUZZ=ON -DQUORIX_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-fuzz --target fuzz_targets
  (cd build-fuzz && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="$LEAKS" \
    ctest --output-on-failure -L fuzz -j "$JOBS")
fi
