"""Prints a table's records as another program reads them: one JSON
object per line, memo texts included. Usage: peer_read.py TABLE.DBF"""
import datetime
import json
import sys

import dbfread


def plain(value):
    if isinstance(value, (datetime.date, datetime.datetime)):
        return value.isoformat()
    if isinstance(value, bytes):
        return value.decode("latin-1")
    return value


table = dbfread.DBF(sys.argv[1], encoding="latin-1", char_decode_errors="strict")
for record in table:
    print(json.dumps({k: plain(v) for k, v in record.items()}, sort_keys=True))
