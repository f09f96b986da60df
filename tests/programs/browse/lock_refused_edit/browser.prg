* Edits Bob's CITY in BROWSE while the other program holds the record's
* lock: the write is refused with a box, the cell shows the stored value
* again, and the file keeps it.
SELECT 2
USE flag
start = SECONDS()
DO WHILE step < 1 .AND. SECONDS() - start < 60
  GO TOP
ENDDO
SELECT 1
USE people
GO 2
BROWSE
? "after BROWSE:", CITY
SELECT 2
REPLACE step WITH 2
USE
SELECT 1
USE
USE people
GO 2
? "stored:", CITY
