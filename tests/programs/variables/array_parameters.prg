* Arrays passed to routines whose file never declares the parameter's name:
* the element is found when the statement runs. Read and written through
* the parameter, one and two dimensions, a macro, a function giving an
* element, a routine of a procedure file, and a program file run with DO.
SET PROCEDURE TO sub_array_routines
DECLARE totals[4], grid[2, 3]
totals[1] = 5
grid[2, 3] = "corner"
DO double_first WITH totals
? "written back:", totals[2]
DO mark_corner WITH grid
? "grid[1, 1]:", grid[1, 1]
? "function:", third(@totals)
? "in an expression:", 100 + third(@totals) * 2
DO add_up WITH totals
? "procedure file:", totals[4]
DO sub_cells WITH grid
? "program file:", grid[2, 1]
DO same_name WITH totals
? "same name:", totals[3]
RETURN

PROCEDURE double_first
PARAMETERS values
? "read:", values[1]
values[2] = values[1] * 2
* Text compiled at run time sees the array through the parameter too.
element = "values[2]"
? "macro:", &element
RETURN

PROCEDURE mark_corner
PARAMETERS table
? "corner:", table[2, 3]
table[1, 1] = "set"
RETURN

FUNCTION third
PARAMETERS values
values[3] = 33
RETURN values[3]

* A parameter named like the caller's array reaches it through the
* reference.
PROCEDURE same_name
PARAMETERS totals
totals[3] = totals[3] + 1
RETURN
