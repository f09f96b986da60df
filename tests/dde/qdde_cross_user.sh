#!/bin/sh
# A peer of another user reaches a server's socket (its directory and
# socket opened up on purpose) and gets no answer; the server goes on
# serving its own user. Runs as root; the peer runs as nobody.
# Usage: qdde_cross_user.sh QDDE
set -u
here=$(dirname "$(realpath "$0")")
qdde=$1
work=$(mktemp -d /tmp/qdde_cross_user.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
export QUORIX_DDE_DIR="$work/dde"
unset XDG_RUNTIME_DIR
printf 'application ZARVON\ntopic Memory\nitem NAME Müller\nconversations 1\n' > "$work/script"
timeout 20 "$qdde" serve --script "$work/script" --detach --idle 20 > "$work/transcript" || exit 1
socket=$(ls "$work"/dde/ZARVON.*.sock) || exit 1
chmod 711 "$work" "$work/dde" && chmod 666 "$socket" || exit 1
. "$here/cross_user_checks.sh"
out=$(as_nobody "$qdde" --timeout 5 --socket "$socket" request ZARVON Memory NAME 2> "$work/err")
check "another user's request gets no answer" 3 "" $? "$out"

out=$(as_nobody "$qdde" --timeout 5 request ZARVON Memory NAME 2> "$work/err")
check "another user's directory is refused" 3 "" $? "$out"
grep -q "belongs to another user" "$work/err" || { echo "FAIL: no reason given: $(cat "$work/err")"; failed=1; }
chmod 700 "$work/dde" || exit 1
out=$(timeout 20 "$qdde" --timeout 5 request ZARVON Memory NAME 2> "$work/err")
check "the owner's request is answered" 0 "Müller" $? "$out"
transcript=$(cat "$work/transcript")
wanted="refused peer uid $(id -u nobody)
initiate Memory
request NAME
terminate"
[ "$transcript" = "$wanted" ] || { echo "FAIL transcript:"; echo "$transcript"; failed=1; }
exit $failed
