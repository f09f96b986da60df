* Texts stored into Character variables that already hold a text: in the
* variable's own buffer when the new text fits, in a new one when it does
* not, from the variable's own text, through a reference, into several
* targets and into elements. One case a line.
s = "abcdef"
s = "xy"
? "[" + s + "]", LEN(s)
s = "abcdefghijklmnop"
? "[" + s + "]", LEN(s)
s = ""
? "[" + s + "]", LEN(s)
s = "abcdefghijklmnop"
s = SUBSTR(s, 3)
? "[" + s + "]", LEN(s)
s = s + "!"
? "[" + s + "]", LEN(s)
s = "   padded   "
s = ALLTRIM(s)
? "[" + s + "]", LEN(s)
s = UPPER(s) + LOWER(s)
? "[" + s + "]", LEN(s)
s = TRIM(s)
? "[" + s + "]", LEN(s)
* A number, then a logical, then texts.
n = 5
n = "five"
? "[" + n + "]", LEN(n)
n = .T.
n = "true"
? "[" + n + "]", LEN(n)
n = "tr"
? "[" + n + "]", LEN(n)
n = 7
? n
* Through a reference, and into several targets at once.
r = "reference"
DO setref WITH r
? "[" + r + "]", LEN(r)
u = "first long text"
STORE "both" TO r, u
? "[" + r + "|" + u + "]", LEN(r), LEN(u)
* An element, and a whole array stored into.
DECLARE a[3]
a[1] = "element one"
a[1] = "e1"
? "[" + a[1] + "]", LEN(a[1])
* Several variables growing and shrinking in turns fill the pool, which
* compacts under the texts; each keeps its own.
p = ""
q = ""
w = "w"
FOR i = 1 TO 600
  p = p + CHR(65 + i % 26)
  IF LEN(p) > 70
    p = SUBSTR(p, 31)
  ENDIF
  q = CHR(97 + i % 26) + q
  IF LEN(q) > 45
    q = LEFT(q, 12)
  ENDIF
  w = REPLICATE(CHR(48 + i % 10), i % 37)
NEXT
? "[" + p + "]", LEN(p)
? "[" + q + "]", LEN(q)
? "[" + w + "]", LEN(w)
* Elements copied between arrays: into buffers that hold them, and into
* ones that must grow while the pool compacts.
DECLARE src[3], dst[3]
dst[1] = "a text longer than the next"
dst[2] = "x"
dst[3] = 4
t = 0
FOR i = 1 TO 300
  src[1] = REPLICATE("m", 20 + i % 9)
  src[2] = REPLICATE(CHR(65 + i % 26), i % 50)
  src[3] = STR(i, 5)
  z = ACOPY(src, dst)
  t = t + LEN(dst[1]) + LEN(dst[2]) + LEN(dst[3])
NEXT
? t
? "[" + dst[1] + "|" + dst[2] + "|" + dst[3] + "]"
* The longest text a value holds, stored over itself.
s = REPLICATE("k", 127) + REPLICATE("j", 127) + "e"
? LEN(s), RIGHT(s, 3)
s = SUBSTR(s, 2) + "f"
? LEN(s), RIGHT(s, 3)
s = s
? LEN(s), LEFT(s, 2)

PROCEDURE setref
PARAMETERS x
x = "set by reference"
x = "short"
RETURN
