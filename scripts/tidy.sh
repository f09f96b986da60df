#!/bin/sh
# Runs clang-tidy with the tree's .clang-tidy over every source file of the
# layers (or the files given), using build/compile_commands.json.
set -e
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || sh scripts/build.sh build
if [ $# -eq 0 ]; then
  set -- $(git ls-files 'core/*.cpp' 'platform/*.cpp' 'ui/*.cpp' 'db/*.cpp' 'language/*.cpp' \
    'vm/*.cpp' 'library/*.cpp' 'statements/*.cpp' 'compiler/*.cpp' 'host/*.cpp')
fi
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 8 clang-tidy -p build --quiet
