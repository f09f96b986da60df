* The second run of left_at_the_end.prg: the tables as it left them.
USE people
DO WHILE .NOT. EOF()
  ? RECNO(), name
  SKIP
ENDDO
USE cities
? RECNO(), name
USE tags
? RECNO(), name
