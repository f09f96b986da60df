"""Checks APPENDS.DBF as another program reads it: exactly the records
WHO=w, N=1..count for every w:count argument, each once, and no others.
Usage: check_records.py TABLE.DBF W1:COUNT [W2:COUNT ...]"""
import collections
import sys

import dbfread

table = dbfread.DBF(sys.argv[1], encoding="latin-1", char_decode_errors="strict")
seen = collections.Counter((r["WHO"], int(r["N"])) for r in table)
wanted = collections.Counter()
for spec in sys.argv[2:]:
    who, count = spec.split(":")
    for n in range(1, int(count) + 1):
        wanted[(who, n)] += 1
missing = wanted - seen
extra = seen - wanted
if missing or extra:
    print("%d records, %d expected" % (sum(seen.values()), sum(wanted.values())))
    print("missing:", sorted(missing)[:10], "..." if len(missing) > 10 else "")
    print("unexpected:", sorted(extra)[:10], "..." if len(extra) > 10 else "")
    sys.exit(1)
