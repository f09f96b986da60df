* What the JOINs wrote: the fields, then one line per record.
USE every
? FCOUNT(), RECCOUNT()
DO WHILE .NOT. EOF()
  ? id, name, item, qty, text
  SKIP
ENDDO
USE matched
? FCOUNT(), RECCOUNT()
DO WHILE .NOT. EOF()
  ? name, item, text
  SKIP
ENDDO
USE custs
? "custs:", RECCOUNT()
USE orders
? "orders:", RECCOUNT()
USE
* The new tables carry today's date: they go, once read.
ERASE every.dbf
ERASE matched.dbf
ERASE every.dbt
ERASE matched.dbt
