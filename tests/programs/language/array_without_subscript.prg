* An array that reaches the runtime without its subscripts (through a
* macro the compiler cannot see into) is an error that names the array,
* whatever lies below it on the stack; Ignore goes on.
DECLARE list[3], grid[2, 2]
list[1] = 10
m = "list"
? &m
? "a number below it:", 5, &m
g = "grid"
x = &g
? "list[1] is still", list[1]
* Another routine may hold a plain variable of an array's name: the
* compiler refuses a bare array name only where the array is declared.
DO plain
RETURN

PROCEDURE plain
PRIVATE list
list = "a plain variable"
? list
RETURN
