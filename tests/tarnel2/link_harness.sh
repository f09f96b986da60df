# Sourced by the tarnel2 tests: a private DDE directory and a copy of the
# sample database in $work, tarnel2 in batch mode on the backend named in
# $backend ("embedded" or "sqlserver", which also starts the TDS
# responder), and helpers that talk to it through qdde.
# Needs: tarnel2 qdde responder pubs work backend.
set -u
# Longer than the 11 characters a login field once held.
password='S3cret-Passw0rd-long'
rm -rf "$work" && mkdir -p "$work/data" && chmod 700 "$work" || exit 1
cp "$pubs" "$work/data/pubs.db" || exit 1
export QUORIX_DDE_DIR="$work/dde"
unset XDG_RUNTIME_DIR
responder_pid=""
link_pid=""
stop_all() {
  [ -n "$link_pid" ] && kill "$link_pid" 2> /dev/null
  [ -n "$responder_pid" ] && kill "$responder_pid" 2> /dev/null
}
trap stop_all EXIT

# Waits (at most 20 s) until the file exists.
await_file() {
  i=0
  while [ ! -e "$1" ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i + 1)); done
  [ -e "$1" ]
}

server=none
if [ "$backend" = sqlserver ]; then
  "$responder" --data-dir "$work/data" --user sa --password "$password" \
    --port-file "$work/port" > "$work/responder.log" 2>&1 &
  responder_pid=$!
  await_file "$work/port" || { echo "the responder did not start"; exit 1; }
  server="127.0.0.1:$(cat "$work/port")"
  # A private configuration: the tests never read the user's own.
  printf '[global]\n\ttds version = 7.4\n\tencryption = off\n' > "$work/freetds.conf"
  export FREETDSCONF="$work/freetds.conf" TDSVER=7.4
  unset TDSDUMP
fi

# start_link [ARGUMENTS]: tarnel2 with the chosen backend and the copy.
start_link() {
  link_backend=sqlite
  [ "$backend" = sqlserver ] && link_backend=sqlserver
  "$tarnel2" --batch --backend "$link_backend" --data-dir "$work/data" "$@" \
    > "$work/window" 2> "$work/link_errors" &
  link_pid=$!
  i=0
  while ! ls "$work"/dde/SQL_OMBRELUX.*.sock > /dev/null 2>&1 && [ $i -lt 200 ]; do
    sleep 0.1
    i=$((i + 1))
  done
}

# stop_link: SIGTERM, then the exit status as a line.
stop_link() {
  kill -TERM "$link_pid"
  wait "$link_pid"
  echo "tarnel2 ended with status $?"
  link_pid=""
}

# Control characters as the window shows them.
visible() { sed -e 's/\t/^I/g' -e "s/$(printf '\032')/^Z/g"; }

# ask ITEM: the reply of a request.
ask() { timeout 20 "$qdde" request SQL_Ombrelux SQL "$1" 2> /dev/null | visible; }
# put ITEM VALUE: a poke; nothing is printed when it was taken.
put() {
  timeout 20 "$qdde" poke SQL_Ombrelux SQL "$1" "$2" > /dev/null 2> "$work/err" ||
    echo "poke $1 refused: $(cat "$work/err")"
}
# query SQL: the command sent and executed, its first result set up.
query() {
  put Xstr1 "$1"
  echo "$(ask Dbcmd) $(ask Dbsqlexec) $(ask Dbresults)"
}
login() {
  put UserName sa
  put Pswd "$password"
  put Server "$server"
}
