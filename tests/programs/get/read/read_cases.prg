* One READ a case, one output line a case: the stored values, READKEY()
* and UPDATED(). The keys of all cases are typed in turn.
PUBLIC calls, trail
CLEAR
* 1: a '999' field beeps at a letter and keeps the digits typed.
n = 0
@ 1, 0 GET n PICTURE "999"
READ
? "999 refuses letters", n, READKEY(), UPDATED()
* 2: a Logical field takes y as true.
ok = .F.
@ 1, 0 GET ok
READ
? "logical y", ok, READKEY(), UPDATED()
* 3: Enter on the last of two GETs ends the READ; nothing changed.
a = "one"
b = "two"
@ 1, 0 GET a
@ 2, 0 GET b
READ
? "Enter on the last", a, b, READKEY(), UPDATED()
* 4: VALID .F. keeps the field until the condition holds.
calls = 0
x = 0
@ 1, 0 GET x PICTURE "9" VALID counted(x > 5)
READ
? "VALID keeps the field", x, calls
* 5: Esc ends the READ without validating.
calls = 0
@ 1, 0 GET x PICTURE "9" VALID counted(.F.)
READ
? "Esc does not validate", calls, READKEY()
* 6: a blank Date field stays blank; a typed date is stored.
d1 = CTOD("")
d2 = CTOD("")
@ 1, 0 GET d1
@ 2, 0 GET d2
READ
? "dates", EMPTY(d1), DTOC(d2)
* 7: RANGE keeps a number outside its bounds.
r = 5
@ 1, 0 GET r PICTURE "99" RANGE 1, 20
READ
? "RANGE 1, 20", r
* 8: GETNO(0) enters the same GET once more, not for ever.
trail = ""
calls = 0
p = "p"
q = "q"
@ 1, 0 GET p WHEN traced() VALID again()
@ 2, 0 GET q WHEN traced()
READ
? "GETNO(0) once", trail
* 9: GETNO(1) from the second GET goes back to the first.
trail = ""
calls = 0
@ 1, 0 GET p WHEN traced()
@ 2, 0 GET q WHEN traced() VALID back()
READ
? "GETNO(1) back", trail
* 10: Up on the first GET with READEXIT on ends the READ.
was = READEXIT(.T.)
@ 1, 0 GET p
@ 2, 0 GET q
READ
? "Up with READEXIT", was, READEXIT(.F.), READKEY()
* 11: GETVAR and the state outside READ.
@ 1, 0 GET p
@ 2, 0 GET q
? "GETVAR", GETVAR(1), GETVAR(2), "[" + GETVAR(3) + "]", GETNO()
CLEAR GETS
? "after CLEAR GETS", "[" + GETVAR(1) + "]"
RETURN

FUNCTION counted
PARAMETERS result
calls = calls + 1
RETURN result

FUNCTION traced
trail = trail + READVAR() + STR(GETNO(), 1) + " "
RETURN .T.

FUNCTION again
calls = calls + 1
IF calls = 1
  x = GETNO(0)
ENDIF
RETURN .T.

FUNCTION back
calls = calls + 1
IF calls = 1
  x = GETNO(1)
ENDIF
RETURN .T.
