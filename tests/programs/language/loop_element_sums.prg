* Loop stores into array elements whose value starts with the subscript's
* own variable, and sums of elements into a total, with the values that
* keep decimals, leave 16 bits, lie outside the array or are no numbers:
* each case prints one line.
DECLARE a[5], m[3, 4]
* 1: the subscript's variable as the value's first operand, 1-D and 2-D.
r = 7
FOR i = 1 TO 5
  a[i] = i + r
NEXT
FOR i = 1 TO 3
  FOR j = 1 TO 4
    m[i, j] = i * j + r
  NEXT
NEXT
? "1", a[1], a[5], m[1, 1], m[3, 4]
* 2: the value starts with another variable than the first subscript.
FOR i = 1 TO 3
  FOR j = 1 TO 4
    m[j - (j - i), j] = j - i
  NEXT
NEXT
FOR i = 1 TO 3
  FOR j = 1 TO 4
    m[i, j] = j
  NEXT
NEXT
? "2", m[1, 1], m[1, 4], m[3, 2]
FOR i = 1 TO 5
  a[i] = i
NEXT
? "2", a[1], a[5]
* 3: a sum of the subscript's variable that leaves 16 bits.
FOR i = 1 TO 5
  a[i] = i + 32765
NEXT
? "3", a[1], a[2], a[5]
* 4: a Numeric value with decimals into Integer elements.
FOR i = 1 TO 5
  a[i] = i + 0.25
NEXT
q = 0.125
FOR i = 1 TO 3
  FOR j = 1 TO 4
    m[i, j] = i + q
  NEXT
NEXT
? "4", a[1], a[5], STR(a[3], 8, 3), m[1, 1], m[3, 4]
* 5: a Numeric total summed from Integer and Numeric elements.
FOR i = 1 TO 5
  a[i] = i * 10
NEXT
s = 0.5
FOR i = 1 TO 5
  s = s + a[i]
NEXT
? "5", s
a[3] = 1.125
s = 100.0
FOR i = 1 TO 5
  s = s - a[i]
NEXT
? "5", s, STR(s, 12, 4)
* An element's decimals above the total's are the total's from then on.
SET DECIMALS TO 4
a[3] = 1.125
SET DECIMALS TO 0
s = 100.5
FOR i = 1 TO 5
  s = s + a[i]
NEXT
? "5", s
SET DECIMALS TO 2
* 6: an Integer total that stays Integer, then leaves 16 bits.
FOR i = 1 TO 5
  a[i] = 16000
NEXT
k = 0
FOR i = 1 TO 5
  k = k + a[i]
NEXT
? "6", k, TYPE("k")
* 7: a 2-D sum into a Numeric total with decimals.
t = 0.00
FOR i = 1 TO 3
  FOR j = 1 TO 4
    t = t + m[i, j]
  NEXT
NEXT
? "7", t
* 8: a total passed by reference.
FOR i = 1 TO 5
  a[i] = i
NEXT
p = 1.5
DO addall WITH p
? "8", p
* 9: elements that are no numbers raise the error on their line.
a[2] = "x"
a[4] = .T.
s = 0.5
FOR i = 1 TO 5
  s = s + a[i]
NEXT
? "9", s
* 10: subscripts outside the array raise the error on their line.
FOR i = 0 TO 6 STEP 6
  a[i] = i + 1
  s = s + a[i]
NEXT
FOR i = 0 TO 4 STEP 4
  m[i, i] = i * 2 + 1
  s = s + m[i, i]
NEXT
n = -1
a[n] = n + 1
f = .T.
a[f] = f
? "10", s, a[1], m[1, 1]
* 11: a Numeric subscript's variable as the value's first operand.
x = 1.5
FOR k = 1 TO 2
  a[x] = x + 1
  x = x + 1
NEXT
? "11", a[1], a[2]
RETURN

PROCEDURE addall
PARAMETERS total
FOR i = 1 TO 5
  total = total + a[i]
NEXT
RETURN
