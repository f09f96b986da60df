* Loop statements that add or take a variable times a constant, and
* statements that run one after another without a statement of another
* form between them: each case prints one line.
* 1: an Integer product that passes 32000 becomes Numeric, and so does
* the Integer variable it is added to.
j = 10
FOR i = 1 TO 3
  j = j + i * 20000
NEXT
? "1", j
* 2: the product taken away, with a Numeric constant and Numeric
* variables of several decimals.
x = 100.125
a = 0.5
FOR i = 1 TO 4
  x = x - a * 1.25
  a = a + 1
NEXT
? "2", x, a
* 3: the variable is a Logical, then a Date: the first raises its error
* on its own line, the second is date arithmetic.
b = .T.
b = b + b * 2
d = CTOD("01/30/27")
n = 2
d = d + n * 3
? "3", b, DTOC(d)
* 4: the factor is a caller's variable hidden by PRIVATE in a routine,
* and an array element stands for the factor.
w = 1
f = 3
FOR i = 1 TO 2
  DO scale
  w = w + f * 2
NEXT
DECLARE v[3]
v[2] = 7
w = w + v[2] * 10
? "4", w, f
* 5: a run of these statements, where one in the middle meets a
* Character variable: the error names that statement's line, and the
* statements after it go on.
s = 1
t = 2
c = "z"
FOR i = 1 TO 2
  s = s + 1
  t = t + s * 2
  c = c - i * 2
  s = s + t * 1
NEXT
? "5", s, t, c
* 6: RETRY from an ON ERROR routine runs the failed statement again,
* inside a run of these statements.
e = "x"
tries = 0
u = 0
ON ERROR DO mend
FOR i = 1 TO 3
  u = u + 1
  e = e + i * 2
  u = u + e * 1
NEXT
ON ERROR
? "6", e, u, tries
* 7: a number stored in a loop into variables that held a Logical (as
* PRIVATE leaves them), a Date and a Character value: each takes the
* number's type, the Character value only through the store's own rule.
DO retype
* 8: parameters passed by reference, read, stepped and stored in a loop,
* change the caller's variables; an array element goes by value, and the
* one that names a Character variable takes the store's own rule.
p1 = 1
p2 = 0.5
DECLARE r[2]
r[1] = 4
p3 = "s"
DO byref WITH p1, p2, r[1], p3
? "8", p1, p2, r[1], p3
* 9: elements added to and taken from a variable: of one and two
* dimensions, an Integer sum that passes 32767, a Numeric subscript, and
* an element that holds text, whose error names its line.
DECLARE e1[3], e2[2, 3]
FOR i = 1 TO 3
  e1[i] = i * 16000
  e2[1, i] = i * 0.25
  e2[2, i] = i
NEXT
e1[3] = "x"
h = 0
g = 100
FOR i = 1 TO 2
  h = h + e1[i]
  FOR k = 1 TO 3
    g = g - e2[i, k]
  NEXT
NEXT
n = 1.6
h = h + e1[n]
h = h + e1[3]
? "9", h, g
* 10: a subscript outside the array raises its error on its line.
h = h + e1[4]
g = g + e2[2, 0]
? "10", h, g
RETURN

PROCEDURE byref
PARAMETERS m1, m2, m3, m4
FOR i = 1 TO 3
  m1 = m1 + 2
  m2 = m2 + m1 * 0.5
  m3 = m3 + m1 * 2
  m4 = m1 * 10
NEXT
RETURN

PROCEDURE retype
PRIVATE g
d = CTOD("03/01/27")
c = "text"
FOR i = 1 TO 2
  g = i * 3
  d = i + 0.5
  c = i * 2
NEXT
? "7", TYPE("g"), g, TYPE("d"), d, TYPE("c"), c
RETURN

PROCEDURE scale
PRIVATE f
f = 5
w = w + f * 100
RETURN

PROCEDURE mend
tries = tries + 1
e = 10 * tries
RETRY
