* Holds the lock of Bob's record while browser.prg edits it. FLAG's STEP:
* 1 when the lock is held, 2 when the other program is through.
USE people
GO 2
? "holder RLOCK():", RLOCK()
SELECT 2
USE flag
REPLACE step WITH 1
GO TOP
start = SECONDS()
DO WHILE step < 2 .AND. SECONDS() - start < 60
  GO TOP
ENDDO
? "holder saw the other through:", step = 2
CLOSE DATABASES
