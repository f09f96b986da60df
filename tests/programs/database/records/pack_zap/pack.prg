* PACK keeps the records not deleted, their memo texts and the indexes
* (made anew); PACK of nothing but deleted records and ZAP leave empty
* tables. The tables are read afterwards by another program.
ON ERROR DO handler
USE items
INDEX ON -n TO items_n
PACK
? "packed:", RECCOUNT()
GO TOP
DO WHILE .NOT. EOF()
  ? " " + STR(RECNO(), 2), name, n, remark
  SKIP
ENDDO
SEEK -3
? "seek -3:", FOUND(), RECNO()
USE gone
PACK
? "gone:", RECCOUNT(), EOF()
USE zapped
ZAP
? "zapped:", RECCOUNT(), EOF()
APPEND BLANK
REPLACE name WITH "r", remark WITH "after zap"
CLOSE DATABASES

PROCEDURE handler
? "error", ERROR()
RETURN
