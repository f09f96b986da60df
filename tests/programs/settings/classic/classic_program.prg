* A program as the xBase era wrote them: the classic SET block, a table
* found through SET PATH, a 100-element array of 100-character texts (more
* than the standard string pool holds: config.dat raises it), a backup
* copy renamed, listed and erased.
SET TALK OFF
SET SAFETY OFF
SET ECHO OFF
SET STATUS OFF
SET SCOREBOARD OFF
SET HEADING OFF
SET BELL OFF
SET CONFIRM ON
SET EXACT OFF
SET DELETED ON
SET DATE BRITISH
SET CENTURY ON
SET COLOR TO W+/B, GR+/R
SET PATH TO data

DECLARE lines[100]
FOR i = 1 TO 100
  lines[i] = REPLICATE(CHR(65 + MOD(i - 1, 26)), 100)
NEXT
? "array:", LEN(lines[100]), LEFT(lines[27], 3)
? "today in British:", LEN(DTOC(DATE())) = 10

TYPE notes.txt
USE cust
total = 0
DO WHILE .NOT. EOF()
  ? name, STR(balance, 8, 2)
  total = total + balance
  SKIP
ENDDO
? "total:", STR(total, 8, 2)
USE

COPY FILE data/cust.dbf TO backup.dbf
RENAME backup.dbf TO old.dbf
DIR
ERASE old.dbf
? "old.dbf left:", FILE("old.dbf")
