* DO ... WITH passes variables by reference and other values by value.
a = 1
b = 2
DO swap WITH a, b
? "swapped:", a, b
c = 10
DO bump WITH c, (c), c + 0
? "c after bump:", c
DO twice WITH c
? "c after twice:", c
s = "ab"
DO append WITH s, "cd"
? s
* A function's parameter is a copy unless @ passes the variable.
v = 5
? setto(v, 1), v
? setto(@v, 7), v

PROCEDURE swap
PARAMETERS x, y
t = x
x = y
y = t

PROCEDURE bump
PARAMETERS p, q, r
p = p + 1
q = q + 100
r = r + 1000
? "inside:", p, q, r

PROCEDURE twice
PARAMETERS z
DO bump WITH z, 0, 0

PROCEDURE append
PARAMETERS text, more
text = text + more

FUNCTION setto
PARAMETERS var, value
var = value
RETURN var
