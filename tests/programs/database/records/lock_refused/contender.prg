* PACK, ZAP and INSERT BLANK on a table whose file lock another program
* holds: each is refused (29) and the table stays as it was.
ON ERROR DO handler
SELECT 2
USE flag
start = SECONDS()
DO WHILE step < 1 .AND. SECONDS() - start < 60
  GO TOP
ENDDO
SELECT 1
USE data
PACK
ZAP
GO 1
INSERT BLANK
DO show
SELECT 2
REPLACE step WITH 2
USE
SELECT 1
* Once the lock is let go, PACK runs.
x = RETRYCNT(600)
PACK
DO show
CLOSE DATABASES

PROCEDURE show
PRIVATE i
? "records:", RECCOUNT()
i = 1
DO WHILE i <= RECCOUNT()
  GO i
  ?? " " + LTRIM(STR(n)) + IIF(DELETED(), "*", "")
  i = i + 1
ENDDO
RETURN

PROCEDURE handler
? "error", ERROR()
RETURN
