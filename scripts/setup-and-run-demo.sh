#!/bin/sh
# On a fresh machine: installs what is missing, builds, and runs the demo.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh build
build/bin/quorix --batch examples/hello.prg
