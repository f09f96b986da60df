* A store with no record under it, at either end of the table, is refused
* with the error of that end, by REPLACE and by assignment alike, and the
* table keeps its records as they were.
USE stock
GO BOTTOM
SKIP
? "at the end:", EOF(), RECNO()
REPLACE qty WITH 5
qty = 6
STORE 7 TO qty
GO TOP
SKIP -1
? "at the beginning:", BOF()
REPLACE qty WITH 8
qty = 9
* A scope that finds no record still stores nothing, without an error.
GO BOTTOM
SKIP
REPLACE REST qty WITH 10
CLOSE DATABASES
USE stock
? "in the file:"
DO WHILE .NOT. EOF()
  ? name, qty
  SKIP
ENDDO
