* Benchmark 7: lines of 250 characters built by concatenation, 50 pieces
* of five characters each.
total = 0
FOR r = 1 TO 20000
  ln = ""
  FOR k = 1 TO 50
    ln = ln + STR(k, 4) + ";"
  NEXT
  total = total + LEN(ln)
NEXT
? total, AT(" 50;", ln)
