* An error two routines deep inside a user function: Ignore returns from
* the innermost routine, and since the function's own run was abandoned the
* program goes on after the statement that called it. Running on inside the
* dead function would end the program at its RETURN.
? 'start'
y = F()
? 'after'
? 'end'
FUNCTION F
DO P
? 'in F after P'
RETURN 5
PROCEDURE P
z = 1 / 0
? 'in P'
RETURN
