* The text functions and operators given values of the wrong type: each
* error is answered with Ignore, which goes on after the statement, and
* the line after it shows the run went on. Numeric texts stand for numbers
* where a number is asked for.
s = "abc"
n = 1
t = "12"
l = .T.
? "AT", AT(n, s)
? "AT2", AT(s, n)
? "contains", n $ s
? "contains2", s $ l
? "UPPER", UPPER(n)
? "LEN", LEN(l)
? "SUBSTR", SUBSTR(n, 1)
? "SUBSTR2", SUBSTR(s, l)
? "SUBSTR3", "[" + SUBSTR(s, t) + "]", "[" + SUBSTR(s, 1, t) + "]"
? "ALLTRIM", ALLTRIM(n)
? "VAL", VAL(n)
? "STR", "[" + STR(t, 4) + "]", "[" + STR(5, t) + "]", "[" + STR(5, 6, t) + "]"
? "STR2", STR(s, 4)
? "plus", s + n
? "plus2", n + t, t + n
? "minus", s - l
? "end", s + t
