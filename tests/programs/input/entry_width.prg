* The entry line runs from the cursor to the last visible column but one
* (81 columns are visible in batch mode); at the right edge, where no room
* is left, it starts on the next line. With SET CONFIRM ON a full field takes no more
* characters and ends only with Enter; each case types 20 characters.
SET CONFIRM ON
@ 2, 70 SAY ""
ACCEPT TO a
? "from column 70:", LEN(a)
@ 4, 78 SAY ""
ACCEPT TO a
? "from column 78:", LEN(a)
@ 6, 79 SAY ""
ACCEPT TO a
? "from column 79:", LEN(a)
@ 8, 80 SAY ""
ACCEPT TO a
? "from column 80, on the next line:", LEN(a)
@ 10, 75 SAY "abcdef"
ACCEPT TO a
? "after text up to the edge, on the next line:", LEN(a)
