"""Prints every record of the tables named, as another program reads them:
the table name and record count, then one line per record with its
deletion mark and its values (memo texts in full)."""
import sys

import dbfread

for name in sys.argv[1:]:
    table = dbfread.DBF(name, encoding="latin-1", char_decode_errors="strict",
                        load=True, ignore_missing_memofile=False)
    print("%s: %d records, %d deleted" % (name, len(table.records), len(table.deleted)))
    for record in table.records:
        print("  " + "|".join(str(v) for v in record.values()))
