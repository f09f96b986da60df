* A key with a routine runs it in the middle of an entry and never reaches
* the field; the entry goes on where it was. WAIT is not ended by it either.
ON KEY LABEL F2 DO SHOWTIME
ACCEPT "> " TO a
?? " [" + a + "]", LASTKEY()
WAIT "" TO k
?? "[" + k + "]", LASTKEY()

PROCEDURE SHOWTIME
@ 10, 0 SAY "in the routine"
RETURN
