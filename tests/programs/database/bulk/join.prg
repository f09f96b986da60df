* JOIN: every pair the condition accepts becomes a record of the new table.
USE custs
SELECT 2
USE orders
SELECT 1
* 3 by 4 records with a condition always true give 12.
JOIN WITH orders TO every FOR .T.
? "every pair:", RECCOUNT(), RECNO()
* The pairs of equal numbers, with a FIELDS list naming both tables.
JOIN WITH B TO matched FOR id = orders->id FIELDS name, orders->item, orders->text
? "matched:", "done"
* Joining with the current area is error 94, with an empty area error 11.
JOIN WITH A TO self FOR .T.
JOIN WITH 3 TO empty FOR .T.
* A target that an area has open, the source itself or the other table,
* is error 87, and both tables stay as they were.
JOIN WITH orders TO custs FOR .T.
JOIN WITH orders TO orders FOR .T.
? "still:", RECCOUNT(), RECCOUNT(2)
? FILE("self.dbf"), FILE("empty.dbf")
CLOSE DATABASES
