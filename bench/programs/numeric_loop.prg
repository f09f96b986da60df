* Benchmark 1: a FOR loop with Integer and Numeric arithmetic and a
* comparison. J stays an Integer (it wraps at 1000); X is Numeric.
j = 0
x = 0.0
FOR i = 1 TO 6000000
  j = j + 7
  IF j > 1000
    j = j - 1000
  ENDIF
  x = x + i * 0.5
NEXT
? j, x
