* Console output, positions, settings and the alternate file.
? "one", 2, 3.5, .T., CTOD("01/02/03")
?? "more"
@ 5, 10 SAY "at five"
SET DECIMALS TO 4
? 2 / 3
SET EXACT ON
? "ABC" = "AB"
SET CENTURY ON
SET DATE GERMAN
? DATE() > CTOD("01.01.1990")
SET ALTERNATE TO log
SET ALTERNATE ON
? "into the file"
EJECT
SET ALTERNATE OFF
SET ALTERNATE TO
TYPE log
SET CONSOLE OFF
? "hidden"
SET CONSOLE ON
CLEAR
? SUBSTR("abcdef", 2, 3), UPPER("x"), LEN(SPACE(7)), STR(3.14159, 8, 3)
