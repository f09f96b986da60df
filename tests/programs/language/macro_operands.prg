* File names, index keys, REPLACE targets, routine names and colours
* written with macros are put together when the statement runs. One case
* a line.
tbl = "towns"
key = "UPPER(name)"
cond = "pop > 100"
fld = "pop"
ndx = "bypop"
dir = "sub"
USE &tbl
? "USE &tbl:", DBF(), RECCOUNT()
INDEX ON &key TO &ndx FOR &cond
? "INDEX ON &key FOR &cond:", INDEXKEY(0), "|", NDX(1)
GO TOP
? "first in order:", name
SET INDEX TO &ndx
? "SET INDEX TO &ndx:", NDX(1)
INDEX ON name TO byname
other = "byname"
USE &tbl INDEX &other, &ndx
? "USE &tbl INDEX &other, &ndx:", NDX(1), NDX(2)
CLOSE INDEX
REPLACE &fld WITH 999
? "REPLACE &fld:", pop
COPY TO &dir/&tbl.2 FOR pop > 500
USE &dir/&tbl.2
? "COPY TO &dir/&tbl.2:", DBF(), RECCOUNT(), name
USE
COPY FILE &dir/&tbl.2.dbf TO &tbl.3.dbf
? "COPY FILE:", FILE("towns3.dbf")
alt = "log"
SET ALTERNATE TO &alt
SET ALTERNATE ON
? "logged"
SET ALTERNATE OFF
SET ALTERNATE TO
? "SET ALTERNATE TO &alt:", MEMOREAD("LOG.TXT")
ERASE &tbl.3.dbf
? "ERASE &tbl.3.dbf:", FILE("towns3.dbf")
mem = "vars"
SAVE TO &mem
? "SAVE TO &mem:", FILE("VARS.MEM")
* A name in quotes is the name as written.
? "quoted:", FILE("&tbl.dbf")
rout = "greet"
who = "Ann"
DO &rout WITH who
? "DO &rout WITH who:", who
colours = "GR+/B,W/R"
SET COLOR TO &colours
? "SET COLOR TO &colours:", SAYVIDEO()
* The copy carries today's date; it is not kept.
ERASE &dir/&tbl.2.dbf
ERASE &other..ndx

PROCEDURE greet
PARAMETERS person
person = "Hello " + person
RETURN
