* @ ... SAY PICTURE shows the value through its template, in the cells
* the template covers; a picture given by an expression works the same.
CLEAR
@ 0, 0 SAY 1234.5 PICTURE "99,999.99"
@ 1, 0 SAY "5551234" PICTURE "@R 999-9999"
@ 2, 0 SAY -12.5 PICTURE "@( 999.99"
mask = "@!"
@ 3, 0 SAY "shout" PICTURE mask
@ 4, 0 SAY "abc" PICTURE "@R X-X-X"
@ 4, 6 SAY "|"
? ROW(), COL()
