* ? and ?? with lists, STORE to several variables, and assignment.
? "one", 2, 3.5, .T., "five"
?? " more"
??
?
STORE 7 TO a, b, c
? a + b + c
STORE "x" TO d
d = d + "y"
? d, LEN(d)
n = 2 ^ 3
? n, 7 / 2, 6 / 3, -2 ^ 2
?? " end"
