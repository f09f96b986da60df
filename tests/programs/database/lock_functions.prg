* The lock and network functions of a program alone: the retry settings
* and their checks, RELOCK() and SLOCK() by alias and area number, and
* NETERR() after USE and APPEND BLANK that met no lock.
ON ERROR DO HANDLER
? "defaults:", RETRYCNT(), TIMEOUT()
? "set, answering the old value:", RETRYCNT(5), TIMEOUT(3)
? "now:", RETRYCNT(), TIMEOUT()
* Each refused value is an error and leaves the setting as it was.
x = RETRYCNT(-1)
x = RETRYCNT(1.5)
x = RETRYCNT(40000)
x = TIMEOUT(-2)
? "kept:", RETRYCNT(), TIMEOUT()
x = RETRYCNT(0)
x = TIMEOUT(0)
? "empty area:", RELOCK(), SLOCK(""), RELOCK(3)
USE people
SELECT 2
USE cities
SELECT 1
? "one table:", RELOCK(), RELOCK(1), RELOCK("people"), SLOCK("PEOPLE"), SLOCK("")
? "both tables:", RELOCK(1, "CITIES", 2), SLOCK("cities")
* An alias or area that names no area, and an argument of another type.
x = SLOCK("NOSUCH")
x = RELOCK(11)
x = RELOCK(0)
x = RELOCK(1.5)
x = RELOCK("people", .T.)
? "NETERR() after USE:", NETERR()
APPEND BLANK
? "NETERR() after APPEND BLANK:", NETERR()
USE nosuch
? "NETERR() after a USE that found no table:", NETERR()
PROCEDURE HANDLER
? "error", ERROR()
RETURN
