* Ctrl+PgDn on the editor's Memo field opens the memo editor and on its
* Picture field the picture window, staying on the field; the record's
* keys then decide whether the text typed there is kept. One case a line.
SET TALK OFF
USE notes
* 1: the memo edited, the picture window opened, Ctrl+W keeps the text.
GO 1
EDIT
DO show WITH "EDIT kept"
* 2: Esc leaves the record as the file has it, memo included.
GO 2
EDIT
DO show WITH "EDIT Esc"
* 3: APPEND: the new record's memo is written with it.
APPEND
DO show WITH "APPEND kept"
USE
RETURN

PROCEDURE show
PARAMETERS what
PRIVATE at, line
at = RECNO()
line = what + ": at " + LTRIM(STR(at)) + ":"
GO TOP
DO WHILE .NOT. EOF()
  line = line + " " + TRIM(name) + "=" + TRIM(notes)
  SKIP
ENDDO
GO at
? line
RETURN
