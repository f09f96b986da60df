# Exactly one field of one record changed: Bob's CITY; every other value
# reads back as the fixture wrote it.
import sys
import dbfread

rows = [dict(r) for r in dbfread.DBF(sys.argv[1] + "/PEOPLE.DBF", char_decode_errors="strict")]
expected = [
    {"NAME": "Ann", "CITY": "Oslo", "AGE": 31},
    {"NAME": "Bob", "CITY": "Kyiv", "AGE": 42},
    {"NAME": "Cid", "CITY": "Lima", "AGE": 27},
]
if rows != expected:
    print("read back:", rows)
    sys.exit(1)
