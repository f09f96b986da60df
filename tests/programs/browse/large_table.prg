* 40000 records: the vertical scroll bar counts in pairs of records, so
* thumb position 10000 shows record 20000 at the top.
USE big
i = 1
DO WHILE i <= 40000
  APPEND BLANK
  REPLACE n WITH i
  i = i + 1
ENDDO
GO TOP
BROWSE
? "after BROWSE:", RECNO()
