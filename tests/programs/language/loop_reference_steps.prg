* Steps `v = v + k` on parameters passed by reference, in loops: the
* variable they name changes as the variable itself would. Each case
* prints one line.
* 1: Integer and Numeric variables, stepped up and down.
a = 0
b = 1.25
DO steps WITH a, b, 10
? "1", a, b, TYPE("a"), TYPE("b")
* 2: an Integer that leaves 16 bits becomes Numeric on the way.
a = 32700
b = -32700
DO steps WITH a, b, 40
? "2", a, b, TYPE("a"), TYPE("b")
* 3: a loop variable passed by reference, and one stepped from inside.
n = 0
DO count WITH n
? "3", n
* 4: names of text, a Logical and a Date take the items' own rules; text
* and a Logical raise the error on their line.
s = "s"
l = .T.
d = CTOD("01/10/27")
DO steps WITH s, l, 2
DO steps WITH d, a, 2
? "4", s, l, DTOC(d)
RETURN

PROCEDURE steps
PARAMETERS p, y, times
FOR k = 1 TO times
  p = p + 3
  y = y - 2
NEXT
RETURN

PROCEDURE count
PARAMETERS c
FOR c = 1 TO 7
  c = c + 1
NEXT
RETURN
