* Loop stores of `a op (b op c)` into variables and array elements, with
* the values that leave 16 bits, keep decimals or are no numbers: each
* case prints one line.
DECLARE e[4], m[2, 3]
* 1: Integer operands, into a variable, an element and a 2-D element.
t = 0
FOR i = 1 TO 4
  t = t + i * 3
  e[i] = 100 - i * i
NEXT
FOR i = 1 TO 2
  FOR j = 1 TO 3
    m[i, j] = i + (j - 10)
  NEXT
NEXT
? "1", t, e[1], e[4], m[1, 1], m[2, 3]
* 2: a product that leaves 16 bits, and a sum of two that leaves them.
n = 300
t = 0
FOR i = 1 TO 3
  t = t + n * 200
  e[i] = 32000 + (i * 500)
NEXT
? "2", t, e[1], e[3], TYPE("t")
* 3: Numeric operands and constants keep their decimals.
total = 0
qty = 3
price = 1.25
FOR i = 1 TO 4
  total = total + qty * price
  m[1, i - (i - 1)] = price - (0.125 * i)
NEXT
? "3", total, m[1, 1], STR(total, 12, 4)
* 4: text and Date operands take the items' own rules.
s1 = "ab"
s2 = "cd"
s3 = "ef"
d = CTOD("01/05/27")
FOR i = 1 TO 2
  w = s1 + (s2 + s3)
  dd = d + (i * 2)
  e[i] = s1 - (s2 + s3)
NEXT
? "4", w, DTOC(dd), e[1], e[2]
* 5: operands that no operator takes raise the error on their line.
b = .T.
k = 0
FOR i = 1 TO 2
  k = k + b * 2
  e[i] = i + (b - 1)
NEXT
? "5", k, e[1], e[2]
