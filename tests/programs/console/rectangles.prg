* Packed cell rectangles, where a cell lies in one, and moving or resizing
* one from the keyboard.
ON ERROR DO report
r = MAKERECTANGLE(1, 2, 10, 20)
? "parts:", TOPROW(r), TOPCOL(r), BOTROW(r), BOTCOL(r)
? "cell codes (row, col, code):"
DECLARE cells[12]
cells[1] = "1,2"
cells[2] = "1,10"
cells[3] = "1,20"
cells[4] = "5,2"
cells[5] = "5,10"
cells[6] = "5,20"
cells[7] = "10,2"
cells[8] = "10,10"
cells[9] = "10,20"
cells[10] = "0,10"
cells[11] = "5,21"
cells[12] = "11,2"
FOR i = 1 TO 12
  row = VAL(LEFT(cells[i], AT(",", cells[i]) - 1))
  col = VAL(SUBSTR(cells[i], AT(",", cells[i]) + 1))
  ?? " " + cells[i] + "=" + LTRIM(STR(POINTINRECTANGLE(row, col, r)))
NEXT
one = MAKERECTANGLE(3, 0, 3, 9)
? "one row:", POINTINRECTANGLE(3, 0, one), POINTINRECTANGLE(3, 5, one), POINTINRECTANGLE(3, 9, one)
? "pixels per cell:", PIXROWS(), PIXCOLS()
* Keys: Right, Down, Enter moves from the top-left quarter.
m = TRACKRECT(r, 1, 2, 0)
? "moved:", TOPROW(m), TOPCOL(m), BOTROW(m), BOTCOL(m)
* Mode 1 resizes: Down, Down, Left, then a key that beeps, Enter.
m = TRACKRECT(r, 1, 2, 1)
? "resized:", TOPROW(m), TOPCOL(m), BOTROW(m), BOTCOL(m)
* Up from the top row is refused; Enter at once keeps the rectangle.
m = TRACKRECT(MAKERECTANGLE(0, 0, 2, 2), 0, 0, 0)
? "kept:", TOPROW(m), TOPCOL(m), BOTROW(m), BOTCOL(m)
m = TRACKRECT(MAKERECTANGLE(5, 5, 2, 8), 5, 5, 0)
? "scroll without bars:", GETSCROLL(1), SETSCROLL(1, 5)
RETURN

PROCEDURE report
? "error", ERROR()
RETURN
