* Runs the lock functions against a table that holder.prg holds.
SELECT 2
USE flag
start = SECONDS()
DO WHILE step < 1 .AND. SECONDS() - start < 60
  GO TOP
ENDDO
? "FLAG locked:", RLOCK()
REPLACE step WITH 2
GO TOP
SELECT 1
USE data
? "NETERR() after USE:", NETERR()
? "RLOCK():", RLOCK()
? "FLOCK():", FLOCK()
? "RELOCK():", RELOCK()
? "SLOCK():", SLOCK("DATA")
x = RETRYCNT(2)
? "RLOCK() retried twice:", RLOCK()
x = RETRYCNT(1000)
x = TIMEOUT(1)
? "FLOCK() within one second:", FLOCK()
x = RETRYCNT(0)
x = TIMEOUT(0)
SELECT 3
USE other
* OTHER's record is granted, DATA's is not: neither is kept.
? "RELOCK() of OTHER and DATA:", RELOCK("OTHER", 1)
* An append must wait for the header that the holder's FLOCK() covers; it
* gives up with error 29, which the ON ERROR routine lets pass, and
* NETERR() says why.
SELECT 1
ON ERROR DO passOver
APPEND BLANK
ON ERROR
? "NETERR() after a refused APPEND BLANK:", NETERR()
SELECT 2
USE
* The holder lets go of DATA once FLAG is free; the retries wait for it.
SELECT 1
x = RETRYCNT(600)
? "FLOCK() once let go:", FLOCK()
APPEND BLANK
? "NETERR() after APPEND BLANK:", NETERR()
CLOSE DATABASES

PROCEDURE passOver
RETURN
