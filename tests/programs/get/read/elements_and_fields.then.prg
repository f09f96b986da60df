* What the READ left in the table: only record 2 changed.
USE PEOPLE
DO WHILE .NOT. EOF()
  ? RECNO(), name, age, DTOC(born), member
  SKIP
ENDDO
