* The clears of part of a window: the rest of a row, a region (both
* corners inclusive), and from a cell to the end of the window.
CLEAR
FOR i = 0 TO 5
  @ i, 0 SAY "0123456789ABCDEFGHIJ"
NEXT
@ 0, 15
@ 1, 3 CLEAR TO 2, 6
@ 4, 18 CLEAR
x = INKEY(0)
CLEAR
@ 2, 2 SAY "after CLEAR"
? ROW(), COL()
