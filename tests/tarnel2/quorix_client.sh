#!/bin/sh
# A quorix program as the link's client: examples/sql_authors.prg run with
# quorix --batch prints the same on every backend. It runs once before the
# link is started (nobody answers), then against the link.
# Usage: quorix_client.sh BACKEND TARNEL2 QDDE RESPONDER PUBS QUORIX PROGRAM
#        EXPECTED WORKDIR
backend=$1 tarnel2=$2 qdde=$3 responder=$4 pubs=$5
quorix=$(realpath "$6") program=$(realpath "$7") expected=$(realpath "$8") work=$9
. "$(dirname "$0")/link_harness.sh"
cp "$program" "$work/client.prg" || exit 1
client() {
  (cd "$work" && SQL_USER=sa SQL_PASSWORD="$password" SQL_SERVER="$server" \
    timeout 60 "$quorix" --batch client.prg)
  echo "quorix ended with status $?"
}
{
  echo "--- without the link"
  client
  echo "--- with the link"
  start_link
  client
  stop_link
} > "$work/actual" 2>&1
diff -u "$expected" "$work/actual"
