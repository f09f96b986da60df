* An index made on an empty table is an empty tree; appends fill it and
* SEEK finds them; REINDEX of the filled table gives the same order.
USE notes
INDEX ON word TO words
? "empty:", EOF(), BOF(), RECNO()
SEEK "x"
? "SEEK in empty:", FOUND(), EOF()
APPEND BLANK
REPLACE word WITH "pear"
APPEND BLANK
REPLACE word WITH "apple"
APPEND BLANK
REPLACE word WITH "fig"
DO list
SEEK "fi"
? "SEEK fi:", FOUND(), RECNO(), word
REINDEX
DO list
* A file that is not there.
SET INDEX TO nosuch
? "after the missing file:", INDEXORD()

PROCEDURE list
GO TOP
DO WHILE .NOT. EOF()
  ? " ", RECNO(), word
  SKIP
ENDDO
RETURN
