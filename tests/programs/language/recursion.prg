* A recursive user function called inside expressions.
? "5! =", fact(5)
? "1 + 3! * 2 =", 1 + fact(3) * 2
x = fact(fact(3))
? "(3!)! =", x
? "sum 1..10 =", sumto(10)
? "nested:", fact(1) + fact(2) + fact(3)

FUNCTION fact
PARAMETERS n
IF n <= 1
  RETURN 1
ENDIF
RETURN n * fact(n - 1)

FUNCTION sumto
PARAMETERS n
IF n = 0
  RETURN 0
ENDIF
RETURN n + sumto(n - 1)
