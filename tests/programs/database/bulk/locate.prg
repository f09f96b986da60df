* LOCATE and CONTINUE over scopes, one line per step.
USE people
LOCATE FOR age = 30
? "first 30:", RECNO(), FOUND()
CONTINUE
? "continue:", RECNO(), FOUND()
CONTINUE
? "continue:", RECNO(), FOUND()
* A LOCATE that finds nothing ends at end of file, and so does CONTINUE.
LOCATE FOR age = 99
? "no 99:", RECNO(), FOUND(), EOF()
CONTINUE
? "continue after nothing:", RECNO(), FOUND(), EOF()
* NEXT 3 from record 9 of 10 sees 9 and 10 only.
GO 9
LOCATE NEXT 3 FOR age = 30
? "next 3 from 9:", RECNO(), FOUND()
CONTINUE
? "continue past the next 3:", RECNO(), FOUND()
GO 2
LOCATE NEXT 2 FOR age = 30
? "next 2 from 2:", RECNO(), FOUND()
LOCATE RECORD 4 FOR age > 50
? "record 4:", RECNO(), FOUND()
GO 7
LOCATE REST FOR age = 30
? "rest from 7:", RECNO(), FOUND()
GO 1
LOCATE FOR age > 40 WHILE name < "e"
? "while name < e:", RECNO(), FOUND()
CONTINUE
? "continue while:", RECNO(), FOUND()
CONTINUE
? "continue while past e:", RECNO(), FOUND()
* SET DELETED, a filter and an index order the walk.
SET DELETED ON
GO 5
LOCATE REST FOR age = 30
CONTINUE
? "deleted on, after eve:", RECNO(), TRIM(name)
SET DELETED OFF
SET FILTER TO age > 40
LOCATE FOR .T.
? "filter age > 40:", RECNO(), TRIM(name)
SET FILTER TO
INDEX ON age TO byage
LOCATE FOR age > 50
? "by age, first over 50:", RECNO(), age
CONTINUE
? "by age, next:", RECNO(), age
SET INDEX TO
* A condition of well over a hundred code words is kept whole for
* CONTINUE: its last part decides.
LOCATE FOR age + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 > 0 .AND. name = "ida"
? "long condition:", RECNO(), FOUND()
GO TOP
CONTINUE
? "long condition, continued:", RECNO(), FOUND()
* Each area has its own LOCATE: CONTINUE in another is error 71.
SELECT 2
USE other
CONTINUE
? "after error 71:", RECNO(), FOUND()
SELECT 1
CONTINUE
? "area 1 goes on:", RECNO(), FOUND()
