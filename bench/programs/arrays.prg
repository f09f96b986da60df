* Benchmark 4: fill a 1000-element array and sum it, many times.
DECLARE a[1000]
t = 0
FOR r = 1 TO 3000
  FOR i = 1 TO 1000
    a[i] = i + r
  NEXT
  s = 0
  FOR i = 1 TO 1000
    s = s + a[i]
  NEXT
  t = t + s
NEXT
? t
