* SET RELATION TO a number INTO an area: the child follows the parent to
* the record of that number; SET RELATION TO alone ends it.
SELECT 2
USE customer ALIAS cust
SELECT 1
USE orders
SET RELATION TO cust INTO cust
DO WHILE .NOT. EOF()
  ? item, cust->name, RECNO(2), EOF(2)
  SKIP
ENDDO
* A move of the parent moves the child at once.
GO 2
? "GO 2:", item, cust->name
* SET RELATION TO alone: the child stays where it is.
SET RELATION TO
GO 1
? "no relation:", item, cust->name, RECNO(2)
* Relations into the current area, into an empty area, or with a Logical
* expression are errors.
SET RELATION TO cust INTO orders
SET RELATION TO cust INTO 5
SET RELATION TO .T. INTO cust
* From the child's side, a relation back to the parent.
SELECT cust
SET RELATION TO RECNO() + 1 INTO orders
? "child to parent:", name, orders->item
SKIP
? "child to parent:", name, orders->item
