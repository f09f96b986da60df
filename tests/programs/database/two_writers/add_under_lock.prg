* Adds 1 to HITS 10 000 times, each time under RLOCK(), trying again while
* the other program holds the lock.
USE counter
i = 0
DO WHILE i < 10000
  DO WHILE .NOT. RLOCK()
  ENDDO
  REPLACE hits WITH hits + 1
  i = i + 1
ENDDO
CLOSE DATABASES
