* Benchmark 5: procedure calls with a parameter and private variables.
t = 0
FOR i = 1 TO 2000000
  DO work WITH i
NEXT
? t
RETURN

PROCEDURE work
PARAMETERS n
PRIVATE a, b, c
a = n * 2
b = a + 1
c = b - n
t = t + c
RETURN
