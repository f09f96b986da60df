* ON ERROR runs a routine instead of the error box. RETRY in it runs the
* failed statement again; a plain return goes on after it. Without the
* routine the error box comes back (answered Ignore here).
ON ERROR DO fixit
tries = 0
divisor = 0
total = 10 / divisor
? "total is", total, "after", tries, "tries"
y = nosuch
? "went on after the error, tries =", tries
ON ERROR
? "the routine is removed"
x = nosuch
? "ignored, went on"

PROCEDURE fixit
tries = tries + 1
? "fixit, try", tries
IF divisor = 0
  divisor = 5
  RETRY
ENDIF
