* The full-screen record editor, one case a line: the keys that end its
* READ move between records, save, delete or discard; the line shows the
* record the editor left and every record of the table.
SET TALK OFF
USE PEOPLE
* 1: PgDn writes the record and moves on; Ctrl+W leaves.
GO 2
EDIT
DO show WITH "PgDn then Ctrl+W"
* 2: Esc leaves the record as the file has it, even when a later move
* would write the buffer back.
GO 2
EDIT
GO 1
REPLACE age WITH 31
DO show WITH "Esc discards"
* 3: PgUp on the first record stays there; Ctrl+End leaves.
GO 1
EDIT
DO show WITH "PgUp at the top"
* 4: PgDn on the last record starts a new one; Esc cancels it.
GO 3
EDIT
DO show WITH "PgDn past the end, Esc"
* 5: Ctrl+U deletes and Ctrl+U again recalls; Ctrl+D deletes.
GO 3
EDIT
DO show WITH "Ctrl+U twice, Ctrl+D"
RECALL ALL
* 6: APPEND edits a new record at the end; Ctrl+W keeps it.
APPEND
DO show WITH "APPEND kept"
* 7: APPEND then Esc adds nothing.
APPEND
DO show WITH "APPEND Esc"
* 8: EDIT RECORD 1 FIELDS age: one GET, for the age.
GO 3
EDIT RECORD 1 FIELDS age
DO show WITH "FIELDS age"
* 9: INSERT BEFORE record 2: a new record 2, edited.
GO 2
INSERT BEFORE
DO show WITH "INSERT BEFORE"
* 10: Enter on the last field goes to the next record.
GO 1
EDIT
DO show WITH "Enter moves on"
USE
RETURN

PROCEDURE show
PARAMETERS what
PRIVATE at, line
at = RECNO()
line = what + ": at " + LTRIM(STR(at)) + " of " + LTRIM(STR(RECCOUNT())) + ":"
GO TOP
DO WHILE .NOT. EOF()
  line = line + " " + TRIM(name) + IIF(DELETED(), "*", "") + STR(age, 3)
  SKIP
ENDDO
IF at <= RECCOUNT()
  GO at
ENDIF
? line
RETURN
