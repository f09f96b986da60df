* What a program leaves unwritten reaches the tables when it ends: an
* append to a table that has records (with RECNO(), RECCOUNT(), BOF() and
* EOF() before and during it), a store into a field of the current area
* and one through an alias into another area. left_at_the_end.then.prg
* shows the tables afterwards.
USE people
GO BOTTOM
SKIP
? RECNO(), RECCOUNT(), BOF(), EOF()
APPEND BLANK
? RECNO(), RECCOUNT(), BOF(), EOF()
REPLACE name WITH "Cy"
SELECT 3
USE tags
SELECT 2
USE cities
STORE "Rome" TO name
tags->name = "blue"
? people->name, name, tags->name
