* GETINT, GETNUM, GETLONG and PUTINT, PUTNUM, PUTLONG, one case a line.
* The values lie little endian in the variable's bytes, lowest byte first,
* which the letters show: 16706 is hex 4142, "BA" in the buffer. GETLONG
* gives its 32-bit value Date-typed; subtracting the Date-typed 0 makes it
* a number. A refused case shows its error number instead.
ON ERROR DO SHOWERR
z = SPACE(4)
PUTLONG(z, 0, 0)
b = SPACE(10)
? "PUTINT(b, 16706, 0) "
?? PUTINT(b, 16706, 0), SUBSTR(b, 1, 2)
? "PUTINT(b, 17220, 8) "
?? PUTINT(b, 17220, 8), SUBSTR(b, 9, 2)
? "GETINT(b, 0) "
?? GETINT(b, 0)
? "GETINT(b, 1) "
?? GETINT(b, 1)
b = "DCBA"
? "GETLONG('DCBA', 0) "
?? GETLONG(b, 0) - GETLONG(z, 0)
? "PUTLONG(b, 1162233672, 0) "
?? PUTLONG(b, 1162233672, 0), b
? "PUTLONG(b, GETLONG(c), 0) "
c = "WXYZ"
?? PUTLONG(b, GETLONG(c, 0), 0), b
? "PUTINT(b, -2, 2), GETINT "
?? PUTINT(b, -2, 2), GETINT(b, 2)
? "PUTLONG(b, -70000, 0), GETLONG "
?? PUTLONG(b, -70000, 0), GETLONG(b, 0) - GETLONG(z, 0)
b = "ABCDEFG@"
? "GETNUM('ABCDEFG@', 0) "
?? STR(GETNUM(b, 0), 20, 12)
n = GETNUM(b, 0)
b = SPACE(9)
? "PUTNUM(b, that, 1) "
?? PUTNUM(b, n, 1), SUBSTR(b, 2, 8)
? "PUTNUM(b, 0.1, 1), GETNUM "
?? PUTNUM(b, 0.1, 1), STR(GETNUM(b, 1), 20, 17)
* The value must lie inside the variable.
b = SPACE(4)
? "GETINT(b, 2) at the end "
?? PUTINT(b, 16706, 2), GETINT(b, 2)
? "GETINT(b, 3) "
?? GETINT(b, 3)
? "GETINT(b, -1) "
?? GETINT(b, -1)
? "PUTINT(b, 1, -2) "
?? PUTINT(b, 1, -2)
? "GETLONG(b, 1) "
?? GETLONG(b, 1)
? "PUTLONG(b, 1, -1) "
?? PUTLONG(b, 1, -1)
? "GETNUM(b, 0) "
?? GETNUM(b, 0)
? "PUTNUM(b, 1, -8) "
?? PUTNUM(b, 1, -8)
? "after the refusals:"
?? b
* Only a Character variable holds a buffer.
n = 5
? "GETINT(n, 0) "
?? GETINT(n, 0)
? "GETINT('abcd', 0) "
?? GETINT("abcd", 0)
? "GETINT(nosuch, 0) "
?? GETINT(nosuch, 0)
* A parameter passed by reference writes the caller's variable.
b = SPACE(2)
DO FILLBUF WITH b
? "through a parameter:", b
PROCEDURE FILLBUF
PARAMETERS p
PUTINT(p, 16706, 0)
RETURN
PROCEDURE SHOWERR
?? "error", ERROR()
RETURN
