* An index with a FOR condition holds the records that meet it, and a
* change that takes a record in or out of the condition moves it in or
* out of the index, in another index's order as well.
USE items
INDEX ON name TO big FOR num > 10
INDEX ON num TO bynum
SET INDEX TO big, bynum
DO list WITH "big"
SET ORDER TO 2
* apple rises above 10, pear falls below it; fig changes its name.
GO 2
REPLACE num WITH 50
GO 1
REPLACE num WITH 1
GO 3
REPLACE name WITH "date"
SET ORDER TO 1
DO list WITH "big after changes"
SEEK "pear"
? "pear:", FOUND(), EOF()
SEEK "apple"
? "apple:", FOUND(), RECNO()
* REINDEX builds it again from its own key and condition.
REINDEX
DO list WITH "big after REINDEX"
APPEND BLANK
REPLACE name WITH "lime", num WITH 11
APPEND BLANK
REPLACE name WITH "plum", num WITH 2
DO list WITH "big after appends"

PROCEDURE list
PARAMETERS title
? title, INDEXKEY(0)
GO TOP
DO WHILE .NOT. EOF()
  ? " ", RECNO(), name, num
  SKIP
ENDDO
RETURN
