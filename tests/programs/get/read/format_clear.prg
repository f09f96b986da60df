* CLEAR in a format routine that READ runs to place its GETs clears the
* screen but keeps the GETs placed before it; elsewhere CLEAR drops the
* pending GETs. One case a line.
a = "aa"
b = "bb"
SET FORMAT TO twoparts
READ
? "format routine:", a, b, READKEY()
SET FORMAT TO
a = "aa"
@ 1, 0 GET a
CLEAR
* No key is left: a GET still pending would end the run here.
READ
? "plain CLEAR:", a
RETURN

PROCEDURE twoparts
@ 1, 0 GET a
CLEAR
@ 2, 0 GET b
RETURN
