* Holds the file lock of DATA while contender.prg tries PACK, ZAP and
* INSERT BLANK on it. FLAG's STEP is the hand-shake: 1 when DATA is held,
* 2 when the other program is through.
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
? "holder saw the other through:", step = 2
CLOSE DATABASES
