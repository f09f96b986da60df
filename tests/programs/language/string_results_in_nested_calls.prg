* Texts computed before a call in the same expression, and the text a
* function gives back, survive the statements the call runs; calls nested
* twenty deep, each holding dozens of texts while it waits, hold more texts
* at once than one run keeps in order, and still come back whole. One case
* a line.
p = "ab"
? "[" + wide(3) + "]"
? "[" + wide(20) + "]"
? "[" + UPPER(p) + shout(p) + LOWER(shout(p)) + "|" + shout(shout(shout(p))) + "]"
q = "xy"
? "[" + q + twice(q) + q + twice(q + q) + q + "]"
* The variable a call changes, read before and after the call.
r = "one"
? "[" + r + "|" + change() + "|" + r + "]", LEN(r + change() + r)
* A text kept on the stack over a loop of statements inside the call.
? "[" + UPPER("before") + "|" + looped(40) + "|" + LOWER("AFTER") + "]"
* A macro that calls a function between two texts.
m = "shout(q)"
? "[" + UPPER(p) + &m + LOWER("Z") + "]"
* An error inside a call answered with Ignore goes on after the statement
* that made the call; the texts of the next statements are whole.
n = 0
one = 1
? "[" + UPPER(p) + failing() + LOWER("Q") + "]"
? "[" + UPPER(p) + failing() + LOWER("Q") + "]", "[" + wide(2) + "]"

FUNCTION wide
PARAMETERS level
PRIVATE head, tail
IF level = 0
  RETURN ""
ENDIF
head = shout(shout(LTRIM(STR(level, 3)))) + shout(shout(p)) + shout(p) + shout(p) + shout(p)
tail = LOWER(shout(LTRIM(STR(level, 3))))
RETURN LTRIM(STR(level, 3)) + shout(p) + shout(p) + shout(p) + shout(p) + shout(p) + ;
  shout(p) + shout(p) + shout(p) + shout(p) + ":" + wide(level - 1) + ":" + ;
  SUBSTR(head, 1, 2) + tail

FUNCTION shout
PARAMETERS t
PRIVATE u
u = UPPER(t)
u = LOWER(u) + ""
RETURN SUBSTR(UPPER(u), 1, 1)

FUNCTION twice
PARAMETERS t
RETURN t + t

FUNCTION change
r = r + "!"
RETURN UPPER(r)

FUNCTION looped
PARAMETERS count
PRIVATE i, s
s = ""
FOR i = 1 TO count
  s = s + SUBSTR("abcdefghij", MOD(i, 10) + 1, 1)
  s = UPPER(s)
NEXT
RETURN s

FUNCTION failing
n = n + 1
IF n = 1
  x = "ab" + one
ENDIF
RETURN "ok" + STR(n, 2)
