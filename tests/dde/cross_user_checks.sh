# What the cross-user tests share, sourced by them: running as nobody, and
# one line per check. `failed` becomes 1 at the first failing check.
failed=0
as_nobody() { timeout 20 setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
check() {  # NAME EXPECTED-STATUS EXPECTED-STDOUT ACTUAL-STATUS ACTUAL-STDOUT
  if [ "$2" != "$4" ] || [ "$3" != "$5" ]; then
    echo "FAIL $1: status $4 (wanted $2), stdout '$5' (wanted '$3')"
    failed=1
  else
    echo "ok $1"
  fi
}
