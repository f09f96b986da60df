#!/bin/sh
# Installs the other tools the interoperability tests read and write tables
# with, when missing. Never fails: the tests skip with a message when a
# tool is still missing afterwards.
PACKAGES="python3-dbfread python3-dbf gdal-bin libdbd-xbase-perl"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing peer tools:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo -n"
if ! DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing; then
  $SUDO apt-get update >/dev/null 2>&1
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing ||
    echo "Could not install$missing; the tests that need them will be skipped."
fi
exit 0
