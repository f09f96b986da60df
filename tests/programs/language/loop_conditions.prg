* Loop conditions of IF and DO WHILE made of comparisons of variables and
* constants joined by .AND., .OR. and .NOT.: each case prints one line.
* 1: counts of the steps where each condition holds.
a = 0
b = 0
c = 0
d = 0
e = 0
FOR i = 1 TO 12
  j = 13 - i
  IF i > 3 .AND. i < 9
    a = a + 1
  ENDIF
  IF i < 3 .OR. j < 3
    b = b + 1
  ENDIF
  IF .NOT. i > j
    c = c + 1
  ENDIF
  IF .NOT. (i = 4 .OR. i = 5) .AND. i <> j - 1
    d = d + 1
  ENDIF
  IF i >= j .OR. i <= 2 .AND. .NOT. j = 11
    e = e + 1
  ENDIF
NEXT
? "1", a, b, c, d, e
* 2: DO WHILE on a joined condition, with Numeric operands and decimals.
x = 0.5
n = 0
DO WHILE x < 4.25 .AND. n < 100
  x = x + 0.75
  n = n + 1
ENDDO
? "2", n, x
* 3: Logical variables, and an Integer as the whole condition.
p = .T.
q = .F.
k = 0
FOR i = 1 TO 4
  IF p .AND. .NOT. q
    k = k + 1
  ENDIF
  IF i
    k = k + 10
  ENDIF
  q = .NOT. q
NEXT
? "3", k, q
* 4: text and Date operands, compared by their own rules.
s = "abc"
t = "abd"
dd = CTOD("01/02/27")
k = 0
FOR i = 1 TO 3
  IF s < t .AND. dd > CTOD("01/01/27")
    k = k + 1
  ENDIF
  IF s = "ab" .OR. i = 3
    k = k + 10
  ENDIF
NEXT
? "4", k
* 5: operands that are no Logical raise the error on the condition's
* line, and the loop goes on.
w = "w"
k = 0
FOR i = 1 TO 2
  IF i > 0 .AND. w
    k = k + 1
  ENDIF
  IF .NOT. i
    k = k + 10
  ENDIF
  IF i .OR. i > 1
    k = k + 100
  ENDIF
NEXT
? "5", k
* 6: RETRY from an ON ERROR routine runs the failed condition again.
tries = 0
k = 0
v = "v"
ON ERROR DO mend
FOR i = 1 TO 3
  IF v .AND. i > 1
    k = k + 1
  ENDIF
NEXT
ON ERROR
? "6", k, tries, v
RETURN

PROCEDURE mend
tries = tries + 1
v = .T.
RETRY
