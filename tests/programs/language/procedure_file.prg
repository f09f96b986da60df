* SET PROCEDURE TO: the routines of another source file are part of the
* program, called like its own (DO, functions in expressions, ON ERROR);
* the file's statements before its first routine are no routine and never
* run. SET PROCEDURE TO alone and CLOSE PROCEDURE leave them in place.
SET PROCEDURE TO sub_routines
? "DO of a procedure of the file:"
DO greet WITH "you"
? "a function of the file in an expression:", twice(21) + 1
name = "world"
DO greet WITH name
? "by reference, changed there:", name
ON ERROR DO noted
x = nosuch
ON ERROR
SET PROCEDURE TO
CLOSE PROCEDURE
? "after CLOSE PROCEDURE:", twice(2)
DO own

PROCEDURE own
? "a routine of the program's own file after them"
