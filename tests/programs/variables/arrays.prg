* One- and two-dimensional arrays, element numbering and subscripts out of range.
DECLARE grid[3, 4]
FOR r = 1 TO 3
  FOR c = 1 TO 4
    grid[r, c] = (r - 1) * 4 + c - 1
  NEXT
NEXT
? grid[1, 1], grid[2, 3], grid[3, 4]
* Elements in run-time text compile too.
cell = "grid[2, 3] + grid(3, 4)"
? &cell
DIMENSION list(5)
list(1) = "one"
list[5] = .T.
STORE 7 TO list(2), list[3], plain
? list[1], list(2), list[3], list[5], plain
INC list[2]
? list[2]
? grid[4, 1]
? "after the error"
? list[6]
? "done"
