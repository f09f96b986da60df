* Benchmark 8: fields cut out of text lines and converted, as a reader of
* comma-separated input does.
DECLARE lines[8]
lines[1] = "  apple , 12 , 0.50"
lines[2] = "pear,3,1.25 "
lines[3] = " plum  ,  40,0.25"
lines[4] = "fig , 7 , 2.75"
lines[5] = "  Kiwi,100 ,  0.125"
lines[6] = "lime , 9, 1.50"
lines[7] = " date,  21 , 3.00"
lines[8] = "Lemon  , 5 ,0.75  "
total = 0
cnt = 0
FOR i = 1 TO 400000
  ln = lines[MOD(i, 8) + 1]
  p = AT(",", ln)
  nm = UPPER(ALLTRIM(SUBSTR(ln, 1, p - 1)))
  rest = SUBSTR(ln, p + 1)
  q = AT(",", rest)
  qty = VAL(SUBSTR(rest, 1, q - 1))
  price = VAL(SUBSTR(rest, q + 1))
  total = total + qty * price
  IF nm = "PEAR"
    cnt = cnt + 1
  ENDIF
NEXT
? cnt, total
