* Rounded rectangles over cells and over pixels, the empty ones that draw
* nothing, a region clear removing the one it covers, and IEXPAND.
ON ERROR DO report
CLEAR
* top, left, bottom, right, attribute, cells
DECLARE cases[6]
cases[1] = "1,2,3,10,4,T"
cases[2] = "100,50,140,80,30,F"
cases[3] = "7,7,7,7,7,T"
cases[4] = "5,5,4,9,7,T"
cases[5] = "10,10,10,20,7,F"
cases[6] = "10,30,20,29,7,F"
FOR i = 1 TO 6
  DECLARE n[5]
  rest = cases[i]
  FOR k = 1 TO 5
    n[k] = VAL(LEFT(rest, AT(",", rest) - 1))
    rest = SUBSTR(rest, AT(",", rest) + 1)
  NEXT
  ? cases[i], RRECTANGLE(n[1], n[2], n[3], n[4], n[5], rest = "T")
NEXT
? "cells not logical:"
x = RRECTANGLE(1, 1, 2, 2, 7, 1)
? "IEXPAND:", IEXPAND("a", 3), IEXPAND(1, .T.)
x = INKEY(0)
@ 1, 2 CLEAR TO 3, 10
x = INKEY(0)
RETURN

PROCEDURE report
?? " error", ERROR()
RETURN
