* Benchmark 2: string work. S grows by three letters a step, is upper-cased,
* loses its first 30 characters when it passes 60, and is searched.
s = ""
c = 0
k = 0
FOR i = 1 TO 1500000
  k = k + 1
  IF k > 26
    k = 1
  ENDIF
  s = s + SUBSTR("abcdefghijklmnopqrstuvwxyz", k, 3)
  s = UPPER(s)
  IF LEN(s) > 60
    s = SUBSTR(s, 31)
  ENDIF
  f = "XYZ" $ s
  IF f
    c = c + 1
  ENDIF
NEXT
? c, LEN(s), s
