* Three labels across over 7 records: two full rows and one label; each
* line of a row shows the same records.
USE people
LABEL FORM address TO FILE all.txt
* NEXT 5 from the second record: the second line of each row shows the
* same records as the first, so the NEXT count is not used up by line 1.
GO 2
LABEL FORM address NEXT 5 TO FILE next.txt
* The scope's FOR picks records 2, 4 and 6.
LABEL FORM address FOR AGE > 40 TO FILE for.txt
? RECNO()
* WHILE from the third record: it stops at the first age over 60.
GO 3
LABEL FORM address WHILE AGE < 60 TO FILE while.txt
