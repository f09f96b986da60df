* Assignments, comparisons and jumps of loops, with values of every kind
* they meet: each case prints one line.
* 1: an Integer sum that passes 32767 becomes Numeric.
j = 32000
FOR i = 1 TO 5
  j = j + 300
NEXT
? "1", j
* 2: decimals of Numeric variables and constants, and an Integer that
* takes a Numeric result.
x = 0.0
y = 0
FOR i = 1 TO 4
  x = x + i * 0.25
  y = y + 1.5
NEXT
? "2", x, y
* 3: the six comparisons of Integer and Numeric values, both ways round.
n = 0
FOR i = 1 TO 6
  h = i * 0.5
  IF i > 3
    n = n + 1
  ENDIF
  IF i < h + 1
    n = n + 10
  ENDIF
  IF h >= 2
    n = n + 100
  ENDIF
  IF i <= 2
    n = n + 1000
  ENDIF
  IF h = 1
    n = n + 10000
  ENDIF
  IF i # 4
    n = n + 100000
  ENDIF
NEXT
? "3", n
* 4: a Logical condition, and a Date that a loop counts on.
f = .T.
d = CTOD("12/30/26")
k = 0
DO WHILE f
  d = d + 1
  k = k + 1
  IF k >= 40
    f = .F.
  ENDIF
ENDDO
? "4", k, DTOC(d)
* 5: products that stay Integer and one that does not.
p = 177
q = 177 * p
r = 300 * 200
s = -177 * p
? "5", q, r, s, p * 2 - 1
* 6: one statement for variables of several routines.
total = 0
FOR i = 1 TO 3
  DO bump WITH i
NEXT
? "6", total
* 7: a statement of these forms on a Character value raises its error on
* its own line.
c = "abc"
c = c + 1
? "7", c
* 8: RETRY from an ON ERROR routine runs the failed statement again.
e = "x"
tries = 0
ON ERROR DO mend
FOR i = 1 TO 3
  e = e + 2
NEXT
ON ERROR
? "8", e, tries
* 9: steps down, of an Integer, of a Numeric, and of a caller's variable
* hidden by PRIVATE in a routine.
m = 5
z = 2.5
FOR i = 1 TO 3
  m = m - 7
  z = z - 1
  DO hide
NEXT
? "9", m, z
* 10: elements of a one- and a two-dimensional array, read and stored,
* Integer and Numeric, with a Numeric subscript among them.
DECLARE v[5], g[3, 4]
FOR i = 1 TO 5
  v[i] = i * 100
NEXT
FOR i = 1 TO 3
  FOR k = 1 TO 4
    g[i, k] = v[i] + k * 0.5
  NEXT
NEXT
v[2] = v[2] + 32700
v[1.7] = g[3, 4] - v[5]
w = 0
FOR i = 1 TO 3
  w = w + g[i, 4] * v[i]
NEXT
? "10", v[1], v[2], g[2, 3], w
* 11: a subscript outside the array raises its error on its line, and the
* statement after it goes on.
v[6] = 1
w = v[0] + 1
? "11", w
RETURN

PROCEDURE hide
PRIVATE m
m = 100
m = m - 1
z = z - m
RETURN

PROCEDURE mend
tries = tries + 1
e = 100 * tries
RETRY

PROCEDURE bump
PARAMETERS m
PRIVATE w
w = m * 10
w = w + m
total = total + w
RETURN
