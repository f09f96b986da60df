* The routines the application shares, kept in a procedure file.
PROCEDURE Center
PARAMETERS mrow, mtext
@ mrow, (80 - LEN(mtext)) / 2 SAY mtext
RETURN

PROCEDURE Bump
PARAMETERS n
PRIVATE label
label = "bump"
n = n + 1
RETURN

FUNCTION Pad
PARAMETERS mval, mlen
IF TYPE("mval") = "N"
   RETURN STR(mval, mlen)
ENDIF
RETURN LEFT(mval + SPACE(mlen), mlen)

FUNCTION Grade
PARAMETERS mscore
PRIVATE mres
DO CASE
   CASE mscore >= 90
      mres = "A"
   CASE mscore >= 75
      mres = "B"
   CASE mscore >= 50
      mres = "C"
   OTHERWISE
      mres = "F"
ENDCASE
RETURN mres

FUNCTION Describe
PARAMETERS mscore
RETURN Pad(mscore, 4) + " " + Grade(mscore)

PROCEDURE Oops
errors = errors + 1
? "Error", ERROR()
IF errors < 2
   divisor = 1
   RETRY
ENDIF
RETURN
