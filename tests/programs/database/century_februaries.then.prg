* The second run of century_februaries.prg: the dates as the table holds them.
USE days
DO WHILE .NOT. EOF()
  ? RECNO(), DTOS(dt)
  SKIP
ENDDO
