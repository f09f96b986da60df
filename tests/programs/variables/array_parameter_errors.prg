* Subscripts on a name this file does not declare are checked when the
* statement runs: a variable that holds no array (error 2, after "Error,
* not an array"), no variable at all (error 2), and an array given the
* wrong number of subscripts (error 131). Ignore goes on after the
* statement; the last case, in a routine, is answered Abort.
x = 7
? "read:", x[1]
x[2] = 99
? "x is still", x
s = "text"
? "text:", s[1, 2]
? "missing:", nothing[1]
DO sub_grid
? "two subscripts:", shared[1, 2]
? "one subscript:", shared[1]
shared[2] = 1
DO show WITH x
? "not reached"
RETURN

PROCEDURE show
PARAMETERS values
? "shown:", values[1]
RETURN
