* A table without records: both ends at once, then a first record.
USE empty
? "opened:", RECNO(), RECCOUNT(), BOF(), EOF()
SKIP
? "SKIP:", RECNO(), BOF(), EOF()
SKIP -1
? "SKIP -1:", RECNO(), BOF(), EOF()
GO BOTTOM
? "GO BOTTOM:", RECNO(), BOF(), EOF()
GO TOP
? "GO TOP:", RECNO(), BOF(), EOF(), "<" + name + ">"
* Nothing to delete or replace: no error.
DELETE
REPLACE ALL qty WITH 1
* APPEND BLANK: the record counts before it reaches the file.
APPEND BLANK
? "appended:", RECNO(), RECCOUNT(), BOF(), EOF(), "<" + name + ">"
REPLACE name WITH "first", qty WITH 7
LIST STRUCTURE
COMMIT
USE empty
? "reopened:", RECNO(), RECCOUNT(), name, STR(qty, 6)
APPEND BLANK
REPLACE name WITH "second"
* GO cancels the pending append and goes to the bottom.
GO
? "after GO:", RECNO(), RECCOUNT(), name
APPEND BLANK
REPLACE name WITH "third"
GO TOP
? "after GO TOP:", RECNO(), RECCOUNT(), name
GO BOTTOM
? "last:", RECNO(), name
CLOSE DATABASES
