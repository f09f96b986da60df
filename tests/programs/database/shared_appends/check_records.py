"""Checks APPENDS.DBF as another program reads it: exactly the records
WHO=w, N=1..count for every w:count argument, each once, and no others;
with --notes, each record's memo REMARK reads w followed by n.
Usage: check_records.py TABLE.DBF [--notes] W1:COUNT [W2:COUNT ...]"""
import collections
import sys

import dbfread

table = dbfread.DBF(sys.argv[1], encoding="latin-1", char_decode_errors="strict")
specs = sys.argv[2:]
notes = "--notes" in specs
records = list(table)
seen = collections.Counter((r["WHO"], int(r["N"])) for r in records)
wrong = [r for r in records if notes and r["REMARK"] != "%s%d" % (r["WHO"], int(r["N"]))]
if wrong:
    print("%d memo texts belong to another record, first %s" % (len(wrong), dict(wrong[0])))
    sys.exit(1)
wanted = collections.Counter()
for spec in (s for s in specs if s != "--notes"):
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
