* Holds the whole of DATA while contender.prg tries the lock functions on
* it. FLAG's STEP is the hand-shake: 1 when DATA is held, 2 when the
* other program runs its tries; it lets go of its lock on FLAG when done.
USE data
? "holder FLOCK():", FLOCK()
SELECT 2
USE flag
REPLACE step WITH 1
GO TOP
start = SECONDS()
DO WHILE step < 2 .AND. SECONDS() - start < 60
  GO TOP
ENDDO
* Waits, asleep, until the other program is through.
x = RETRYCNT(600)
? "holder waited for FLAG:", RLOCK()
* The records of OTHER are free again: RELOCK() let go of what it took.
x = RETRYCNT(0)
SELECT 3
USE other
? "holder RLOCK() on OTHER:", RLOCK()
CLOSE DATABASES
