* "= expression" runs the expression for what it does and drops its value,
* the way programs call a function whose result they do not need.
calls = 0
= bump(5)
= bump(2) + 100
msg = "written"
h = FCREATE("note.txt")
= FWRITE(h, @msg, 7)
= FCLOSE(h)
? "calls", calls, "note", MEMOREAD("note.txt")
* A CASE body may hold one too.
DO CASE
CASE calls = 7
   = bump(1)
ENDCASE
? "calls", calls

FUNCTION bump
PARAMETERS n
calls = calls + n
RETURN calls
