#!/bin/sh
# Installs the Debian packages quorix needs to build and test, when missing.
set -e
PACKAGES="cmake ninja-build g++ clang clang-format libclang-rt-dev qt6-base-dev libgtest-dev libgmock-dev \
libbenchmark-dev libsqlite3-dev freetds-dev python3 libxbase64-dev libdbd-xbase-perl fontconfig fonts-dejavu-core \
libffi-dev pkg-config dpkg-dev libasound2-dev xvfb xdotool poppler-utils libcups2-dev"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
