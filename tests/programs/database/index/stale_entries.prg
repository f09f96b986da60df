* Every open index follows a change of its key, not just the controlling
* one: REPLACE ALL walks the name order while the number index changes
* under it, and SEEK of an old number in that index finds nothing.
USE items
INDEX ON num TO bynum
INDEX ON name TO byname
SET INDEX TO byname, bynum
? "order 1:", INDEXKEY(1), "order 2:", INDEXKEY(2), "controls:", INDEXKEY(0)
REPLACE ALL num WITH num + 100
DO list WITH "by name"
SET ORDER TO 2
? "INDEXORD():", INDEXORD(), "NDX(1) ends", RIGHT(NDX(1), 10), "NDX(2) ends", RIGHT(NDX(2), 9)
DO list WITH "by number"
DO try WITH 1
DO try WITH 3
DO try WITH 101
DO try WITH 104
* A field assignment of one record, and an append, under both indexes.
GO 3
REPLACE name WITH "banana", num WITH 50
APPEND BLANK
REPLACE name WITH "cherry", num WITH 75
DO list WITH "by number after changes"
SET ORDER TO 1
? "INDEXORD():", INDEXORD()
DO list WITH "by name after changes"
SEEK "fig"
? "fig:", FOUND(), EOF()
SEEK "ban"
? "ban:", FOUND(), RECNO(), num
* An assignment to a field is a change like REPLACE.
items->num = 1
items->name = "apricot"
SKIP 0
DO list WITH "by name after assignments"
SET ORDER TO 2
SEEK 50
? "50:", FOUND(), EOF()
SEEK 1
? "1:", FOUND(), RECNO(), name

* A change of the controlling key moves the record: the walk goes on from
* its new place, so REPLACE ALL in number order that raises every number
* past the others changes the first record only.
GO TOP
REPLACE ALL num WITH num + 1000
DO list WITH "REPLACE ALL in the order it changes"

PROCEDURE try
PARAMETERS value
SEEK value
? "SEEK", value, EOF(), FOUND(), RECNO()
RETURN

PROCEDURE list
PARAMETERS title
? title
GO TOP
DO WHILE .NOT. EOF()
  ? " ", RECNO(), name, num
  SKIP
ENDDO
RETURN
