* Loops, branches, routines, recursion and macros.
total = 0
FOR i = 10 TO 1 STEP -3
  DO CASE
  CASE i > 8
    total = total + i
  CASE i = 4
    LOOP
  OTHERWISE
    total = total - 1
  ENDCASE
NEXT
n = 0
DO WHILE .T.
  n = n + 1
  IF n > 3
    EXIT
  ENDIF
ENDDO
? total, n, fact(6)
m = "fact(3) + 1"
? &m
call = "twice(4)"
? &call
DO level1
? "after master"

FUNCTION fact
PARAMETERS k
IF k <= 1
  RETURN 1
ENDIF
RETURN k * fact(k - 1)

FUNCTION twice
PARAMETERS v
RETURN v * 2

PROCEDURE level1
DO level2

PROCEDURE level2
RETURN TO MASTER
