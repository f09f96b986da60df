"""Reads what COPY TO, SORT, TOTAL and COPY TO DELIMITED wrote with other
programs (dbfread, and Python's csv module for the text) and checks that
they find what was written. Usage: check.py DIRECTORY"""
import csv
import datetime
import os
import sys

import dbfread

directory = sys.argv[1]
failures = []


def table(name):
    return list(dbfread.DBF(os.path.join(directory, name), encoding="latin-1",
                            char_decode_errors="strict"))


def expect(what, got, wanted):
    if got != wanted:
        failures.append("%s: %r, expected %r" % (what, got, wanted))


copied = table("COPIED.DBF")
expect("COPY TO names", [r["NAME"] for r in copied], ["ann", "bob, jr", '"cy"', "dan"])
expect("COPY TO memo texts", [r["REMARK"] for r in copied],
       ["first note", None, "third note", "fourth"])
expect("COPY TO dates", [r["BORN"] for r in copied],
       [datetime.date(1999, 12, 31), datetime.date(2000, 2, 29), datetime.date(2026, 12, 25), None])
expect("COPY TO logicals", [r["OK"] for r in copied], [True, False, True, False])

sorted_ = table("SORTED.DBF")
expect("SORT order", [r["AMOUNT"] for r in sorted_], [-10, -2, 0.25, 1.5])
expect("SORT memo texts", [r["REMARK"] for r in sorted_], ["third note", None, "fourth", "first note"])

totals = table("TOTALS.DBF")
expect("TOTAL groups", [(r["CITY"], r["AMOUNT"]) for r in totals],
       [("Oslo", 1.5), ("Rome", -2), ("Oslo", -10)])
expect("TOTAL memo of the first record", [r["REMARK"] for r in totals],
       ["first note", None, "third note"])

# The delimited text, read as comma-separated values with the double quote
# as quote character, agrees with the table read by dbfread. A name that
# holds the quote itself cannot travel in this layout and is left out.
with open(os.path.join(directory, "PEOPLE.CSV"), newline="", encoding="latin-1") as f:
    rows = list(csv.reader(f))
expect("DELIMITED line count", len(rows), len(copied))
for row, record in zip(rows, copied):
    if '"' in record["NAME"]:
        continue
    born = record["BORN"].strftime("%Y%m%d") if record["BORN"] else ""
    wanted = [record["NAME"], record["CITY"], "%g" % record["AMOUNT"], born,
              "Y" if record["OK"] else "N", "NOTE" if record["REMARK"] else "note"]
    got = row[:3] + [row[3], row[4], row[5]]
    got[2] = "%g" % float(got[2])
    expect("DELIMITED record %s" % record["NAME"], got, wanted)

if failures:
    print("\n".join(failures))
    sys.exit(1)
