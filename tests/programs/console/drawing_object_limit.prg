* A window holds 4096 drawing objects: the next is error 9 and is not
* kept, whatever its kind; a region clear over them makes room again.
ON ERROR DO report
CLEAR
FOR i = 1 TO 4096
  @ 1, 1 LINE TO 1, 5
NEXT
? "4096 drawn"
what = "line 4097"
@ 1, 1 LINE TO 1, 5
what = "drawn line"
DRAW 1, 1 TO 2, 2
what = "box"
@ 3, 3 TO 4, 4
what = "rounded"
x = RRECTANGLE(5, 5, 6, 6, 7, .T.)
what = "text"
@ 100, 100 SAY "x" PIXELS
@ 1, 1 CLEAR TO 1, 5
what = "after the clear"
@ 3, 3 TO 4, 4
? "box drawn"
x = INKEY(0)
RETURN

PROCEDURE report
? what, "error", ERROR()
RETURN
