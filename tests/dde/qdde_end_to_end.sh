#!/bin/sh
# qdde's client commands against `qdde serve`: one line per case with the
# exit status, stdout and stderr, then the server's transcript, compared
# with qdde_end_to_end.expected. Usage: qdde_end_to_end.sh QDDE EXPECTED WORKDIR
set -u
qdde=$1 expected=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && chmod 700 "$work" || exit 1
export QUORIX_DDE_DIR="$work/dde"
unset XDG_RUNTIME_DIR
cat > "$work/script" <<'SCRIPT'
# The server of the cases below.
application ZARVON
topic Memory
topic CUSTOMER
item NAME Müller
item CITY Bern
command GO TOP
notify CITY Basel
notify CITY Zürich
hangup
conversations 11
SCRIPT
timeout 20 "$qdde" serve --script "$work/script" --detach --idle 20 > "$work/transcript" || exit 1
run() {
  out=$(timeout 20 "$qdde" "$@" 2> "$work/err")
  status=$?
  printf '%s | %s | %s | %s\n' "$*" "$status" "$(echo $out)" "$(cat "$work/err")"
}
{
  run request zarvon memory name
  run poke ZARVON Memory NAME "Smith & Sons"
  run request ZARVON Memory NAME
  run request ZARVON Memory STREET
  run execute ZARVON CUSTOMER "GO TOP"
  run execute ZARVON CUSTOMER "DELETE ALL"
  run advise "" CUSTOMER CITY
  run poke ZARVON Memory STREET x
  run request ZARVON ORDERS NAME
  run request OTHER Memory NAME
  run request ZARVON Memory 'NA€ME'
  run request ZARVON Memory 'ᚠ'
  run --timeout 5 request 'ZAR/VON' Memory NAME
  run request ZARVON Memory
  run frobnicate ZARVON Memory NAME
  echo "--help | $(timeout 20 "$qdde" --help | head -n 1)"
  echo "--- transcript"
  run request ZARVON Memory CITY
  cat "$work/transcript"
} > "$work/actual" 2>&1
diff -u "$expected" "$work/actual"
