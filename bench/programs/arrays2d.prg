* Benchmark 6: fill a 30 x 40 array and sum it, many times.
DECLARE m[30, 40]
t = 0
FOR r = 1 TO 2500
  FOR i = 1 TO 30
    FOR j = 1 TO 40
      m[i, j] = i * j + r
    NEXT
  NEXT
  s = 0
  FOR i = 1 TO 30
    FOR j = 1 TO 40
      s = s + m[i, j]
    NEXT
  NEXT
  t = t + s
NEXT
? t
