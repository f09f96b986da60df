# Sourced by the scripts that run quorix programs as DDE servers, with
# their arguments QUORIX QDDE MAKE_TABLES SOURCES EXPECTED WORKDIR: makes
# the private work directory (the socket directory in it), copies the
# programs and makes their tables there.
quorix=$(realpath "$1") qdde=$(realpath "$2") make_tables=$(realpath "$3")
sources=$(realpath "$4") expected=$(realpath "$5") work=$6
rm -rf "$work" && mkdir -p "$work" && chmod 700 "$work" || exit 1
export QUORIX_DDE_DIR="$work/dde"
unset XDG_RUNTIME_DIR
cd "$work" || exit 1
cp "$sources"/*.prg . && "$make_tables" "$sources/people.tables" . || exit 1

# Runs the command until it succeeds; after 100 tries says WHY and fails.
await() {
  why=$1
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -gt 100 ] && { echo "$why"; return 1; }
    sleep 0.1
  done
}

socket_of() { ls "$QUORIX_DDE_DIR"/"$1".*.sock > /dev/null 2>&1; }

# Waits until the socket of application NAME listens.
listening() { await "$1 did not start" socket_of "$1"; }

# One qdde case on a line: its arguments, exit status, stdout and stderr.
run() {
  out=$(timeout 20 "$qdde" --timeout 5 "$@" 2> err)
  status=$?
  printf '%s | %s | %s | %s\n' "$*" "$status" "$(echo $out)" "$(cat err)"
}
