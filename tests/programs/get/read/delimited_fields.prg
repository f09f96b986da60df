* GET fields in the first enhanced colour, between the SET DELIMITERS
* characters in the standard colour; a SAY before a GET leaves one column.
n = 42
s = "ab"
SET COLOR ENHANCED TO 30
SET DELIMITERS TO "[]"
SET DELIMITERS ON
CLEAR
@ 1, 2 SAY "Count" GET n PICTURE "999"
@ 2, 2 GET s PICTURE "@!"
x = INKEY(0)
READ
? n, s
