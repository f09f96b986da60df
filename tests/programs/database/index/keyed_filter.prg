* SET FILTER TO condition KEY key: with an index open the key is sought
* to start, and the first record that fails the condition ends the walk
* (a plain filter passes such records over and goes on).
USE names
INDEX ON name TO byname
SET FILTER TO name < "F" KEY "C"
? "keyed top:", TRIM(name), RECNO()
DO walk WITH "keyed:"
SET FILTER TO age > 30 KEY "C"
DO walk WITH "keyed, condition fails first at Dora:"
SET FILTER TO .T. KEY "Zed"
? "key not held:", EOF()
SET FILTER TO name < "F" KEY "C"
GO BOTTOM
? "keyed bottom:", TRIM(name)
SET FILTER TO name < "F"
DO walk WITH "plain:"
SET FILTER TO
DO walk WITH "none:"
* Without an index a key cannot be sought: the filter is plain.
SET INDEX TO
SET FILTER TO name < "F" KEY "C"
DO walk WITH "no index:"
* A WHILE of an earlier statement does not make a later filter keyed.
SET INDEX TO byname
DELETE WHILE .F.
SET FILTER TO name < "F"
DO walk WITH "plain after a WHILE:"

PROCEDURE walk
PARAMETERS label
PRIVATE seen
seen = ""
DO WHILE .NOT. EOF()
  seen = seen + TRIM(name) + " "
  SKIP
ENDDO
? label, seen, "eof:", EOF(), "record:", LTRIM(STR(RECNO()))
RETURN
