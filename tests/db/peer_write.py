"""Writes a table with a memo file the way another program does.
Usage: peer_write.py DIRECTORY; makes DIRECTORY/peer.dbf and peer.dbt."""
import datetime
import os
import sys

import dbf

path = os.path.join(sys.argv[1], "peer.dbf")
table = dbf.Table(
    path,
    "name C(20); qty N(6,0); price N(9,2); ok L; born D; notes M",
    dbf_type="db3",
)
table.open(dbf.READ_WRITE)
table.append(("Widget", 12, 3.5, True, datetime.date(1990, 7, 4), "first note"))
table.append(("Gadget", -4, 1234.25, False, None, "x" * 1000))
table.append(("", 0, 0, None, datetime.date(2024, 2, 29), ""))
table.close()
