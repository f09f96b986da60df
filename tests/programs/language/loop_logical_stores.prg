* Loop stores of conditions into variables: comparisons, .AND., .OR. and
* .NOT., into variables of each kind, with the targets and operands that
* the decoded form leaves to the store's own rule. Each case prints one
* line.
* 1: conditions of numbers into Logical, Integer and Numeric variables.
f = .F.
g = 0
h = 1.5
k = 0
FOR i = 1 TO 6
  f = i > 3
  g = f .AND. i < 6
  h = .NOT. g .OR. i = 1
  IF g
    k = k + 1
  ENDIF
NEXT
? "1", f, g, h, k, TYPE("g"), TYPE("h")
* 2: targets that hold text, a Date or an array element, and a
* parameter passed by reference.
s = "text"
d = CTOD("01/02/27")
DECLARE e[3]
r = 5
FOR i = 1 TO 3
  s = i >= 2
  d = i <> 2
  e[i] = i = 2
NEXT
DO flip WITH r
? "2", s, d, e[1], e[2], e[3], r
* 3: STORE to several targets, and text and Date comparisons.
a = "abc"
b = "abd"
dd = CTOD("01/03/27")
FOR i = 1 TO 2
  STORE i > 1 TO x, y
  t1 = a < b
  t2 = dd > CTOD("01/01/27") .AND. a = "ab"
NEXT
? "3", x, y, t1, t2
* 4: operands that are no Logical, and comparisons of a number with
* text, raise the error on their line.
w = "w"
FOR i = 1 TO 2
  u1 = i .AND. .T.
  u2 = .NOT. w
  u3 = i > w
NEXT
? "4", TYPE("u1"), TYPE("u2"), TYPE("u3")
RETURN

PROCEDURE flip
PARAMETERS p
FOR j = 1 TO 3
  p = j > 2
NEXT
RETURN
