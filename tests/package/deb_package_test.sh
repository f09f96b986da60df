#!/bin/sh
# Builds the .deb, unpacks it with dpkg -x into a scratch root and runs
# the hello program with the programs from there; the runtime must find
# the ERR.DAT of the scratch root, beside its own bin/.
# Usage: CPACK BUILD_DIR WORK_DIR
cpack=$1
build=$2
work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
}
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one .deb, found: $*"; exit 1; }
deb=$1

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libqt6widgets6 libffi8 libasound2 libcups2 fonts-dejavu-core; do
  case ", $depends," in
    *", $needed "* | *", $needed,"*) ;;
    *) fail "Depends lacks $needed: $depends" ;;
  esac
done

dpkg -x "$deb" "$work/root" || { echo "FAIL: dpkg -x"; exit 1; }
for file in usr/bin/quorix usr/bin/quorixc usr/lib/quorix/quorix-window.so usr/share/quorix/ERR.DAT \
  usr/share/man/man1/quorix.1 usr/share/man/man1/quorixc.1; do
  [ -f "$work/root/$file" ] || fail "the package lacks /$file"
done
[ -x "$work/root/usr/bin/quorix" ] || fail "/usr/bin/quorix is not executable"

# The scratch root's ERR.DAT gets a text of its own for error 133 (DO of a
# name that is neither a routine nor a program file, record at 62 * 133 +
# 36): seeing it proves the runtime read that copy, not the build's.
printf '%-60s' 'Scratch root message' |
  dd of="$work/root/usr/share/quorix/ERR.DAT" bs=1 seek=$((62 * 133 + 36)) conv=notrunc 2>/dev/null

cd "$work/elsewhere" || exit 1
printf '? "hello"\nDO nosuch\n' >hello.prg
unset QUORIX_DATA_DIR
export XDG_CONFIG_HOME="$work/no-user-configuration"
"$work/root/usr/bin/quorixc" hello.prg -o hello.fst >compile.txt 2>&1 || fail "quorixc: $(cat compile.txt)"
"$work/root/usr/bin/quorix" --batch --answer ignore hello.fst >out.txt 2>err.txt </dev/null
status=$?
[ $status -eq 0 ] || fail "quorix ended with status $status: $(cat err.txt)"
grep -qx hello out.txt || fail "no hello: $(cat out.txt)"
grep -q 'Scratch root message' err.txt || fail "the error text is not the scratch root's: $(cat err.txt)"
# In a window (offscreen) the runtime loads the scratch root's window
# module, from ../lib/quorix beside its bin/.
printf '? "hello"\n' >window.prg
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$work/root/usr/bin/quorix" window.prg \
  >window-out.txt 2>window-err.txt </dev/null
status=$?
[ $status -eq 0 ] || fail "quorix in a window ended with status $status: $(cat window-err.txt)"
exit $failed
