* Errors answered in the error box at each depth of calls. Ignore returns
* from the routine that failed and goes on after the statement that called
* it; Retry runs that statement again. Each case prints one line; a line
* that says "never" must not appear.
tries = 0
calls = 0
? zz
? "1 top level: goes on after the failed statement"
DO show
? "2 procedure: back in the caller"
DO outer
? "3 nested procedure: back in the main code"
v = "unset"
v = broken()
? "4 function in an expression: v is still", v
DO usesf
DO again
? "6 retry in a procedure: back after call", tries
DO retryf
ON ERROR DO handler
DO guarded
ON ERROR
? "9 the end"

PROCEDURE show
? zz
? "never after the error in show"
RETURN

PROCEDURE outer
DO inner
? "3 nested procedure: outer goes on after DO inner"
RETURN

PROCEDURE inner
? zz
? "never after the error in inner"
RETURN

FUNCTION broken
? zz
? "never after the error in broken"
RETURN "changed"

PROCEDURE usesf
w = "unset"
? "5 function in a routine:", broken()
? "5 usesf goes on, w is", w
RETURN

PROCEDURE again
tries = tries + 1
IF tries > 1
  known = "defined"
ENDIF
? "6 retry in a procedure: call", tries, "sees", known
RETURN

PROCEDURE retryf
n = counted()
? "7 retry of a function: its result is", n
RETURN

FUNCTION counted
calls = calls + 1
IF calls > 1
  RETURN calls
ENDIF
? zz
RETURN 0

PROCEDURE guarded
? nosuch
? "8 error routine failing: guarded goes on after the failed statement"
RETURN

PROCEDURE handler
? "8 the error routine runs"
? zz
? "never after the error in handler"
RETURN
