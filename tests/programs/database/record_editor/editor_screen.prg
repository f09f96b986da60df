* The editor's default screen (the status line, one field a line between
* blank lines, memo fields shown by kind, all in the plain colour) and a
* SET FORMAT routine's screen in its place.
SET TALK OFF
SET COLOR TO W+/B
USE STOCK
GO 2
DELETE
EDIT
SET FORMAT TO stockform
GO 1
EDIT
? RECNO(), item, price
* A READ with no GET pending has the routine place them.
READ
? item, price
USE
RETURN

PROCEDURE stockform
@ 1, 1 SAY "Item:" GET item PICTURE "@!"
@ 3, 1 SAY "Price:" GET price
RETURN
