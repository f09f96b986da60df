* GO, GOTO and SKIP, and where BOF() and EOF() stand at both ends.
USE names
? "after USE:", RECNO(), name, BOF(), EOF()
SKIP
? "SKIP:", RECNO(), name
SKIP 2
? "SKIP 2:", RECNO(), name
SKIP -3
? "SKIP -3:", RECNO(), name
GO BOTTOM
? "GO BOTTOM:", RECNO(), name, BOF(), EOF()
SKIP
? "past the end:", RECNO(), "<" + name + ">", BOF(), EOF()
SKIP
? "SKIP at the end:", RECNO(), BOF(), EOF()
SKIP -1
? "back from the end:", RECNO(), name
GO TOP
SKIP -1
? "before the first:", RECNO(), "<" + name + ">", BOF(), EOF()
SKIP -1
? "SKIP -1 at the top:", RECNO(), BOF(), EOF()
SKIP
? "forward from BOF:", RECNO(), name
GO 4
? "GO 4:", RECNO(), name
GOTO 2
? "GOTO 2:", RECNO(), name
n = 3
GO RECORD n + 2
? "GO RECORD n + 2:", RECNO(), name
GO
? "GO re-reads:", RECNO(), name
SKIP 10
? "SKIP 10:", RECNO(), EOF()
GO TOP
SKIP -10
? "SKIP -10:", RECNO(), BOF()
* Beyond the records: error 79, and the position stays.
GO 3
GO 6
? "after GO 6:", RECNO(), name
GO 0
? "after GO 0:", RECNO(), name
? "RECCOUNT():", RECCOUNT()
