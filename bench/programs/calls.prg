* Benchmark 3: user-function calls, a recursive Fibonacci with a parameter
* and a returned value. fib(20) nests 20 calls deep, within the 24 frames a
* program may use, so it is run many times.
t = 0
FOR r = 1 TO 150
  t = t + fib(20)
NEXT
? t
RETURN

FUNCTION fib
PARAMETERS n
IF n < 2
  RETURN n
ENDIF
RETURN fib(n - 1) + fib(n - 2)
