* February 29 is a date in 2000, but not in 1900 or 2100 (a year divisible
* by 100 leaps only when divisible by 400): CTOD of it is error 74 there,
* and the day after February 28 is March 1.
SET CENTURY ON
? "2000:", CTOD("02/29/2000"), CDOW(CTOD("02/29/2000"))
? "1900:", CTOD("02/29/00")
? "2100:", CTOD("02/29/2100")
? "day after:", CTOD("02/28/00") + 1, CTOD("02/28/2100") + 1
? "days between:", CTOD("03/01/00") - CTOD("02/28/00"), CTOD("03/01/2100") - CTOD("02/28/2100")
? "years:", CTOD("01/01/01") - CTOD("01/01/00"), CTOD("01/01/2101") - CTOD("01/01/2100")
? "weekdays:", CDOW(CTOD("03/01/00")), DOW(CTOD("03/01/00")), CDOW(CTOD("03/01/2100"))
* The given table's third record holds 19000229, which is no date: it
* reads as the blank date.
USE days
DO list
GO 1
REPLACE dt WITH dt + 1
GO 2
REPLACE dt WITH dt + 1
GO 3
REPLACE dt WITH CTOD("02/28/2000") + 1
DO list

PROCEDURE list
PRIVATE line
line = ""
GO TOP
DO WHILE .NOT. EOF()
  line = line + " " + DTOS(dt)
  SKIP
ENDDO
? "[" + line + " ]"
RETURN
