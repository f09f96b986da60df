* Drawing objects: boxes, cell lines, drawn lines and text at a pixel,
* the objects a region clear removes, and CLEAR removing them all.
CLEAR
@ 1, 1 TO 4, 20
@ 6, 1 TO 9, 20 DOUBLE
@ 11, 2 LINE TO 11, 30
@ 12, 2 LINE TO 12, 30 DOTTED
@ 13, 2 LINE TO 16, 2 STROKES 3
DRAW 18, 2 TO 18, 30
DRAW 20, 40
DRAW 100, 50 TO 120, 90 PIXELS
@ 300, 40 SAY "at a pixel" PIXELS
@ 2, 3 SAY "inside"
x = INKEY(0)
* Clearing the cells of the first box removes it; the drawn lines stay.
@ 1, 1 CLEAR TO 4, 20
@ 13, 2 CLEAR TO 16, 2
x = INKEY(0)
CLEAR
