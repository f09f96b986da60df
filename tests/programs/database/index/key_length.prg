* The key length comes from the key on the current record when the index
* is made (rounded up to even): longer keys of other records are cut to
* it and shorter ones padded, so every entry fits its slot.
USE names
INDEX ON TRIM(name) TO short
DO list WITH "TRIM(name) made on Al: 2 characters"
SEEK "Ch"
? "SEEK Ch:", FOUND(), RECNO()
SEEK "Chr"
? "SEEK Chr:", FOUND(), RECNO()
SEEK "A "
? "SEEK 'A ':", FOUND(), RECNO()
* A change keeps to the same length.
GO 3
REPLACE name WITH "Zebra crossing"
DO list WITH "after Bo became Zebra"
GO 2
INDEX ON TRIM(name) TO long
DO list WITH "made on Christopher: 12 characters"

PROCEDURE list
PARAMETERS title
? title
GO TOP
DO WHILE .NOT. EOF()
  ? " ", RECNO(), name
  SKIP
ENDDO
RETURN
