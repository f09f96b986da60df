#!/bin/sh
# On a fresh machine: installs what is missing, builds, and runs the demo.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh build
build/bin/quorix --batch examples/hello.prg

# The contacts example, walked through by its key script in a scratch
# directory holding only the structure it ships, so that the table,
# indexes and report it writes stay out of the checkout.
top=$PWD
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
cp examples/contacts/CONSTRU.DBF "$demo"/
(cd "$demo" && "$top/build/bin/quorix" --batch \
  --keys "$(cat "$top/examples/contacts/demo.keys")" "$top/examples/contacts/contacts.prg")
echo
echo "The report it wrote:"
cat "$demo"/CONTACTS.TXT
