* Loop statements that store one to three operands into a variable or an
* array element, and NEXT's increment with its jump back to the loop's
* test: each case prints one line.
* 1: element stores of one, two and three operands, with Integer values.
DECLARE a[5], m[3, 4]
FOR r = 1 TO 2
  FOR i = 1 TO 5
    a[i] = i + r
  NEXT
NEXT
FOR i = 1 TO 3
  FOR j = 1 TO 4
    m[i, j] = i * j - 2
  NEXT
NEXT
a[5] = 7
? "1", a[1], a[5], m[2, 3], m[3, 4]
* 2: an Integer sum or product that leaves 16 bits becomes Numeric in the
* element and in the variable; Numeric operands keep their decimals.
FOR i = 1 TO 3
  a[i] = i * 200 + 32500
  m[1, i] = i * 0.25 + 1
NEXT
n = 32767
n = n + 1 - 0
y = 0.125 * 2
? "2", a[1], a[3], STR(m[1, 2], 10, 3)
? "2", m[1, 3], n, y
* 3: elements that hold text, a Logical or a Date take a number; a Date
* or Character value goes into an element by the store's own rule.
a[1] = "text"
a[2] = .T.
a[3] = CTOD("02/01/27")
d = CTOD("03/01/27")
c = "ab"
FOR i = 1 TO 3
  a[i] = i * 2 + 1
NEXT
a[4] = d + 1
a[5] = c + "cd"
? "3", a[1], a[2], a[3], DTOC(a[4]), a[5]
* 4: constant and Numeric subscripts.
a[2] = 9
k = 1.6
a[k] = 11
? "4", a[1], a[2], m[1, 2]
* 5: a variable that holds text, a Logical or a Date stored with a sum of
* two or three operands.
v1 = "x"
v2 = .F.
v3 = CTOD("04/01/27")
FOR i = 1 TO 2
  v1 = i + 1
  v2 = i * 2 + 1
  v3 = i - 3 * 2
NEXT
? "5", v1, v2, v3, TYPE("v1"), TYPE("v3")
* 6: operands of other types raise the error on their own line, and the
* loop goes on.
c = "z"
t = .T.
FOR i = 1 TO 2
  a[i] = i + c
  v1 = t * 2 + i
NEXT
? "6", a[1], v1
* 7: subscripts outside the array raise the error on their line.
a[0] = 1
m[4, 1] = 2
a[6] = i + 1
? "7", a[1], m[3, 1]
* 8: NEXT on Numeric, negative and by-reference loop variables, a loop
* variable turned into text inside the loop (its routine sets it to 10
* and runs NEXT again), and nested loops that leave early.
s = 0
FOR x = 0.5 TO 3
  s = s + x
NEXT
FOR z = 5 TO 1 STEP -2
  s = s + z
NEXT
q = 0
tries = 0
DO count WITH q
ON ERROR DO mendw
FOR w = 1 TO 3
  w = "w"
NEXT
ON ERROR
h = 0
FOR i = 1 TO 4
  FOR j = 1 TO 4
    IF j > i
      EXIT
    ENDIF
    h = h + 1
  NEXT
NEXT
? "8", s, x, z, q
? "8", w, h, tries
* 9: RETRY from an ON ERROR routine runs the failed element store again.
e = "e"
tries = 0
ON ERROR DO mend
FOR i = 1 TO 3
  a[i] = i + e
NEXT
ON ERROR
? "9", a[1], a[2], a[3], tries
RETURN

PROCEDURE count
PARAMETERS p
FOR p = 1 TO 6 STEP 2
NEXT
RETURN

PROCEDURE mend
tries = tries + 1
e = 10 * tries
RETRY

PROCEDURE mendw
tries = tries + 1
w = 10
RETRY
