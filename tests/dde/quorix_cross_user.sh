#!/bin/sh
# A peer of another user reaches a quorix server's socket (its directory
# and socket opened up on purpose) and gets no answer; the server goes on
# serving its own user. Runs as root; the peer runs as nobody.
# Usage: quorix_cross_user.sh QUORIX QDDE
set -u
here=$(dirname "$(realpath "$0")")
quorix=$(realpath "$1") qdde=$(realpath "$2")
work=$(mktemp -d /tmp/quorix_cross_user.XXXXXX) || exit 1
trap 'kill $server 2> /dev/null; rm -rf "$work"' EXIT
export QUORIX_DDE_DIR="$work/dde"
unset XDG_RUNTIME_DIR
cd "$work" || exit 1
printf 'PUBLIC greeting\ngreeting = "hello"\nDO WHILE greeting <> "stop"\n  k = INKEY(0)\nENDDO\n' > server.prg
keys=$(i=0; while [ $i -lt 150 ]; do printf '{Wait 200}x'; i=$((i + 1)); done)
timeout 60 "$quorix" --batch --keys "$keys" server.prg > server.out 2>&1 &
server=$!
i=0
until socket=$(ls "$work"/dde/SERVER.*.sock 2> /dev/null); do
  i=$((i + 1))
  [ $i -gt 100 ] && { echo "the server did not start"; exit 1; }
  sleep 0.1
done
chmod 711 "$work" "$work/dde" && chmod 666 "$socket" || exit 1
. "$here/cross_user_checks.sh"
out=$(as_nobody "$qdde" --timeout 5 --socket "$socket" request SERVER Memory GREETING 2> /dev/null)
check "another user's request gets no answer" 3 "" $? "$out"
out=$(as_nobody "$qdde" --timeout 5 --socket "$socket" poke SERVER Memory GREETING stop 2> /dev/null)
check "another user's poke gets no answer" 3 "" $? "$out"
chmod 700 "$work/dde" || exit 1
out=$(timeout 20 "$qdde" --timeout 5 request SERVER Memory GREETING 2> /dev/null)
check "the owner's request is answered" 0 "hello" $? "$out"
out=$(timeout 20 "$qdde" --timeout 5 poke SERVER Memory GREETING stop 2> /dev/null)
check "the owner's poke is answered" 0 "" $? "$out"
wait $server
check "the server ends when its owner says so" 0 "" $? ""
exit $failed
