#!/bin/sh
# Configures and builds into build/ (or the directory given as $1).
set -e
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
shift 2>/dev/null || true
cmake -S . -B "$BUILD" -G Ninja "$@" >/dev/null
cmake --build "$BUILD"
