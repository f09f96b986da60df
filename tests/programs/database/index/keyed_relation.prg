* SET RELATION TO a Character value INTO an area looks it up in that
* area's controlling index; a value it does not hold puts the child at end
* of file. USE ... INDEX opens the indexes with the table.
SELECT 2
USE customer
INDEX ON code TO custcode
USE customer INDEX custcode
? "child order:", INDEXORD(), INDEXKEY(0)
SELECT 1
USE orders
SET RELATION TO code INTO customer
DO WHILE .NOT. EOF()
  ? item, code, customer->name, RECNO(2), EOF(2)
  SKIP
ENDDO
* Through an index of the parent as well.
INDEX ON item TO byitem
GO TOP
DO WHILE .NOT. EOF()
  ? item, customer->name
  SKIP
ENDDO
