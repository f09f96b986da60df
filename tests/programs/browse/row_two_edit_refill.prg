* An edit on the top row that takes the record out of the filter refills
* the rows from the record before it, so the record leaves the grid as it
* would on any other row: Ann's age of 5 hides her, Bob comes up to the top.
USE people
SET FILTER TO age > 20
GO TOP
BROWSE FIELDS name, age
? "after BROWSE:", RECNO(), name, age
