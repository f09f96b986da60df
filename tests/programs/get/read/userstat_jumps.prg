* USERSTAT reads and sets the jump register that GETNO sets: one line a
* case, with the GETs each READ entered.
PUBLIC trail, jumpTo
? "no jump set", USERSTAT()
? "set 2, was", USERSTAT(2), "now", USERSTAT()
? "out of range clears, was", USERSTAT(300), "now", USERSTAT()
CLEAR
* 254 from the first GET's VALID ends the READ at once.
trail = ""
jumpTo = 254
p = "p"
q = "q"
r = "r"
@ 1, 0 GET p WHEN traced() VALID jump()
@ 2, 0 GET q WHEN traced()
@ 3, 0 GET r WHEN traced()
READ
? "254 ends", trail
* 2 from the first GET goes two GETs on, passing the second.
trail = ""
jumpTo = 2
@ 1, 0 GET p WHEN traced() VALID jump()
@ 2, 0 GET q WHEN traced()
@ 3, 0 GET r WHEN traced()
READ
? "2 skips one", trail
* 200 from the first GET stops at the last one.
trail = ""
jumpTo = 200
@ 1, 0 GET p WHEN traced() VALID jump()
@ 2, 0 GET q WHEN traced()
@ 3, 0 GET r WHEN traced()
READ
? "200 stops at the last", trail
* GETNO(3) from the first GET shows as 2 on, the register USERSTAT reads.
trail = ""
jumpTo = -1
@ 1, 0 GET p WHEN traced() VALID seen()
@ 2, 0 GET q WHEN traced()
@ 3, 0 GET r WHEN traced()
READ
? "GETNO(3) reads as", trail
RETURN

FUNCTION traced
trail = trail + READVAR() + " "
RETURN .T.

FUNCTION jump
x = USERSTAT(jumpTo)
jumpTo = 255
RETURN .T.

FUNCTION seen
x = GETNO(3)
trail = trail + STR(USERSTAT(), 1) + " "
RETURN .T.
