* RETURN TO MASTER from inside user functions, and errors inside a user
* function that a statement of a routine calls (answered Ignore): both
* leave the nested runs and go on at the right statement.
? "start"
x = "unchanged"
x = f()
? "x is still", x
DO p
? "after DO p"
DO p2
? "after DO p2"

FUNCTION f
DO g
RETURN 1

PROCEDURE g
RETURN TO MASTER

PROCEDURE p
? "in p"
y = h()
? "never after h"

FUNCTION h
RETURN TO MASTER

PROCEDURE p2
y = "unset"
y = bad()
? "p2 goes on, y is", y

FUNCTION bad
? "bad fails"
z = nosuch
? "never after the error"
RETURN 1
