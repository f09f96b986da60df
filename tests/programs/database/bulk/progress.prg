* With SET PROGRESS ON the walks of COUNT and the statistics report
* through the progress window (in batch runs a note on standard error when
* one starts); LOCATE, a walk of fewer than fifty records, or any walk
* with SET PROGRESS OFF shows none.
USE many
SET PROGRESS ON
COUNT TO n
? "count:", n
SUM v TO s
? "sum:", s
LOCATE FOR v = 55
? "locate:", RECNO()
COUNT NEXT 10 TO n
? "count next 10:", n
SET PROGRESS OFF
COUNT TO n
? "count, progress off:", n
