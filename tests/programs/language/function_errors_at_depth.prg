* Errors in and around user functions called at depth from expressions.
* Inside a function the error box answers (Retry first, then Ignore):
* Retry runs the calling statement of the function again, Ignore leaves
* the function and goes on after that statement. At the outer level ON
* ERROR's routine RETRYs a statement whose functions run again each time.
* Last, a function deep in a recursion RETURNs TO MASTER out of a loop.
divisor = 0
? "sum", 100 + deep(3)
tries = 0
divisor = 3
d2 = 0
ON ERROR DO mend
? "outer", deep(2) / d2, "tries", tries
ON ERROR
total = 0
FOR r = 1 TO 3
  total = total + climb(r)
  ? "never after climb", r
NEXT
? "after the loop, total", total, "r", r

FUNCTION deep
PARAMETERS n
? "deep", n
IF n = 0
  RETURN 12 / divisor
ENDIF
RETURN n + deep(n - 1)

PROCEDURE mend
tries = tries + 1
? "mend, try", tries
IF tries = 2
  d2 = 4
ENDIF
RETRY

FUNCTION climb
PARAMETERS n
IF n = 0
  ? "leaving for the master"
  RETURN TO MASTER
ENDIF
RETURN climb(n - 1) + 1
