* COUNT and the statistics over scopes, one line per case.
SET DECIMALS TO 2
USE vals
COUNT TO n
? "count all:", n
SUM v, w TO s1, s2
? "sum:", s1, s2
AVERAGE v TO a
? "average:", a
STD v TO d
? "std of 2,4,4,4,5,5,7,9:", d
CALCULATE v TO cs, ca, cmax, cmin, cd
? "calculate:", cs, ca, cmax, cmin, cd
* The scopes: NEXT 3 from record 7 of 8 reaches 7 and 8.
GO 7
COUNT NEXT 3 TO n
? "next 3 from 7:", n
GO 7
SUM NEXT 3 w TO s1
? "sum next 3 from 7:", s1
COUNT RECORD 2 TO n
? "record 2:", n
GO 6
COUNT REST TO n
? "rest from 6:", n
COUNT FOR v > 4 TO n
? "for v > 4:", n
GO 2
COUNT WHILE v < 5 TO n
? "while v < 5 from 2:", n
SUM w TO s1 FOR name > "c" WHILE .T.
? "for and while:", s1
* SET DELETED and SET FILTER narrow the walk.
SET DELETED ON
COUNT TO n
? "deleted on:", n
SUM v TO s1
? "sum deleted on:", s1
SET DELETED OFF
SET FILTER TO w > 6
COUNT TO n
? "filter w > 6:", n
SET FILTER TO
* An index orders the walk: the three largest w come first.
INDEX ON -w TO byw
GO TOP
SUM NEXT 3 w TO s1
? "next 3 in the index:", s1
SET INDEX TO
* Over no records every result is 0.
SUM v TO s1 FOR v > 100
? "sum of nothing:", s1
CALCULATE v TO cs, ca, cmax, cmin, cd FOR v > 100
? "calculate of nothing:", cs, ca, cmax, cmin, cd
STD v TO d FOR .F.
? "std of nothing:", d
USE none
COUNT TO n
? "count of empty table:", n
AVERAGE v TO a
? "average of empty table:", a
* A value that is not Numeric is error 113; the variables stay 0.
USE vals
s1 = 5
SUM name TO s1
? "after error 113:", s1
AVERAGE v, name TO a, s1
? "second value not Numeric:", a, s1
CLOSE DATABASES
