#!/bin/sh
# tarnel2 with its window (on the offscreen platform) serves as in batch
# mode, and ends cleanly on SIGTERM. Usage: window_mode.sh TARNEL2 QDDE WORKDIR
set -u
tarnel2=$1 qdde=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && chmod 700 "$work" || exit 1
export QUORIX_DDE_DIR="$work/dde" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
"$tarnel2" > "$work/out" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null' EXIT
i=0
while ! ls "$work"/dde/SQL_OMBRELUX.*.sock > /dev/null 2>&1 && [ $i -lt 200 ]; do
  sleep 0.1
  i=$((i + 1))
done
failed=0
check() {  # ITEM EXPECTED
  got=$(timeout 20 "$qdde" request SQL_Ombrelux SQL "$1" 2>&1)
  if [ "$got" = "$2" ]; then echo "ok $1"; else echo "FAIL $1: '$got' (wanted '$2')"; failed=1; fi
}
check Test Test
check Connect T
timeout 20 "$qdde" poke SQL_Ombrelux SQL Xstr1 "select count(*) from authors" || failed=1
check Dbcmd T
check Dbsqlexec T
check Dbresults 1
check Row "$(printf '8\t')"
kill -TERM $pid
wait $pid
status=$?
if [ $status -eq 0 ]; then echo "ok SIGTERM ends it"; else echo "FAIL SIGTERM: status $status"; failed=1; fi
exit $failed
