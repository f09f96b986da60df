* TYPE and EMPTY, one case a line. TYPE of a text that names a variable
* gives that variable's type letter; an array has no letter (the byte 255,
* which ASC reads as -1).
X = 5
D = DATE()
L = .T.
S = "text"
DECLARE A[3]
? "TYPE('X')", TYPE('X')
? "TYPE('D')", TYPE('D')
? "TYPE('L')", TYPE('L')
? "TYPE('S')", TYPE('S')
? "TYPE('NOSUCH')", TYPE('NOSUCH')
? "ASC(TYPE('A'))", LTRIM(STR(ASC(TYPE('A'))))
? "TYPE(5)", TYPE(5)
? "TYPE(2.5)", TYPE(2.5)
? "TYPE(.F.)", TYPE(.F.)
? "TYPE(DATE())", TYPE(DATE())
? "EMPTY('  .  .  ')", EMPTY('  .  .  ')
? "EMPTY('')", EMPTY('')
? "EMPTY(' a ')", EMPTY(' a ')
? "EMPTY(0)", EMPTY(0)
? "EMPTY(0.0)", EMPTY(0.0)
? "EMPTY(0.001)", EMPTY(0.001)
? "EMPTY(.F.)", EMPTY(.F.)
? "EMPTY(.T.)", EMPTY(.T.)
? "EMPTY(CTOD('  /  /  '))", EMPTY(CTOD('  /  /  '))
? "EMPTY(DATE())", EMPTY(DATE())
