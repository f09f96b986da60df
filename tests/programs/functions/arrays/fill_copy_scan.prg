* AFILL, ACOPY and ASCAN, one case a line: the case, its result and the
* elements it changed. A refused case shows its error number instead, and
* the lines "after the refusals" show that it changed no element. A range
* is checked at both ends: a start below 1 and a negative count are
* refused as much as a range past the last element.
ON ERROR DO SHOWERR
DECLARE a[5]
DECLARE b[3]
DECLARE c[5]
DECLARE m[2, 2]
? "AFILL(a, 0) "
?? AFILL(a, 0), a[1], a[5]
? "AFILL(a, 'xy', 2, 2) "
?? AFILL(a, "xy", 2, 2), a[1], a[2], a[3], a[4]
? "AFILL(a, .T., 5) "
?? AFILL(a, .T., 5), a[4], a[5]
? "AFILL(a, 1.5, 1, 1) "
?? AFILL(a, 1.5, 1, 1), a[1]
? "AFILL(a, date, 4, 1) "
?? AFILL(a, CTOD("02/03/95"), 4, 1), a[4]
? "AFILL(a, 9, 3, 0) "
?? AFILL(a, 9, 3, 0), a[3]
? "AFILL(a, 9, 6) "
?? AFILL(a, 9, 6)
? "AFILL(a, 0, 4, 3) "
?? AFILL(a, 0, 4, 3)
? "AFILL(a, 0, 0) "
?? AFILL(a, 0, 0)
? "AFILL(a, 0, 0, 1) "
?? AFILL(a, 0, 0, 1)
? "AFILL(a, 0, 1, -1) "
?? AFILL(a, 0, 1, -1)
? "AFILL(a, 0, 7) "
?? AFILL(a, 0, 7)
? "AFILL(m, 0) "
?? AFILL(m, 0)
? "AFILL(a[1], 0) "
?? AFILL(a[1], 0)
? "AFILL(nosuch, 0) "
?? AFILL(nosuch, 0)
? "after the refusals:"
?? a[1], a[2], a[3], a[4], a[5]
? "ACOPY(a, b, 2, 3) "
?? ACOPY(a, b, 2, 3), b[1], b[2], b[3]
? "ACOPY(a, c) "
?? ACOPY(a, c), c[1], c[2], c[3], c[4], c[5]
? "ACOPY(b, c, 1, 2, 4) "
?? ACOPY(b, c, 1, 2, 4), c[3], c[4], c[5]
? "ACOPY(a, a) "
?? ACOPY(a, a)
? "ACOPY(a, b) "
?? ACOPY(a, b)
? "ACOPY(a, b, 0, 1) "
?? ACOPY(a, b, 0, 1)
? "ACOPY(a, b, 1, -1) "
?? ACOPY(a, b, 1, -1)
? "ACOPY(a, b, 1, 1, 0) "
?? ACOPY(a, b, 1, 1, 0)
? "ACOPY(a, b, 1, 2, 3) "
?? ACOPY(a, b, 1, 2, 3)
? "ACOPY(a, b, 5, 2) "
?? ACOPY(a, b, 5, 2)
? "ACOPY(m, b) "
?? ACOPY(m, b)
? "after the refusals:"
?? b[1], b[2], b[3]
? "ASCAN(a, 'xy') "
?? ASCAN(a, "xy")
? "ASCAN(a, 'x') "
?? ASCAN(a, "x")
? "ASCAN(a, .T.) "
?? ASCAN(a, .T.)
? "ASCAN(a, 1.5) "
?? ASCAN(a, 1.5)
? "ASCAN(a, 'xy', 3) "
?? ASCAN(a, "xy", 3)
? "ASCAN(a, 'xy', 2, 0) "
?? ASCAN(a, "xy", 2, 0)
? "ASCAN(a, 'absent') "
?? ASCAN(a, "absent")
? "ASCAN(a, date) "
?? ASCAN(a, CTOD("02/03/95"))
? "ASCAN(a, 'xy', 0) "
?? ASCAN(a, "xy", 0)
? "ASCAN(a, 'xy', 1, -1) "
?? ASCAN(a, "xy", 1, -1)
? "ASCAN(a, 'xy', 4, 3) "
?? ASCAN(a, "xy", 4, 3)
? "ASCAN(b, 1) "
?? ASCAN(b, 1)
SET EXACT ON
? "ASCAN(a, 'x') exact "
?? ASCAN(a, "x")
SET EXACT OFF
* "@a" names the array as a lone name does; so does a name in text
* compiled when the program runs.
? "AFILL(@a, 4, 2, 1) "
?? AFILL(@a, 4, 2, 1), a[2]
e = "ASCAN(a, 4)"
? "&e", &e
STORE 3 TO m[2, 1]
? "ASCAN(m, 3) "
?? ASCAN(m, 3)
? "ASCAN('a', 1) "
?? ASCAN("a", 1)
PROCEDURE SHOWERR
?? "error", ERROR()
RETURN
