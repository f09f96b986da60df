* INSERT BLANK [BEFORE] puts a blank record into the physical order: the
* records after it move down one by record number, whatever the index
* order, SET DELETED and the filter, and the index is made anew.
USE people
INDEX ON STR(100 - n, 3) TO byrev
SET DELETED ON
SET FILTER TO name <> "d"
* After record 2 (which the index order would follow with record 1).
GO 2
INSERT BLANK
? "after 2: at", RECNO(), "of", RECCOUNT()
DO physical
DO indexed
* Before the first record, and after the last.
GO 1
INSERT BLANK BEFORE
? "before 1: at", RECNO(), "of", RECCOUNT()
GO BOTTOM
SKIP
INSERT BLANK
? "at the end of the file: at", RECNO(), "of", RECCOUNT(), EOF()
DO physical
SET FILTER TO
* BEFORE record 3 of 5: record 3 blank, the old third now fourth.
USE five
GO 3
INSERT BEFORE BLANK
? "before 3: at", RECNO(), "of", RECCOUNT(), "<" + name + ">"
DO physical
* At the end of the file BEFORE adds the record at the end.
GO BOTTOM
SKIP
INSERT BLANK BEFORE
? "at eof: at", RECNO(), "of", RECCOUNT()
CLOSE DATABASES

PROCEDURE physical
PRIVATE i
i = 1
?
DO WHILE i <= RECCOUNT()
  GO i
  ?? " " + TRIM(name) + IIF(DELETED(), "*", "") + IIF(LEN(TRIM(name)) = 0, "_", "")
  i = i + 1
ENDDO
?
RETURN

PROCEDURE indexed
GO TOP
?
DO WHILE .NOT. EOF()
  ?? " " + STR(RECNO(), 2) + ":" + TRIM(name)
  SKIP
ENDDO
?
RETURN
