* Retry in the error box of a failure inside a routine returns from the
* routine and runs the statement that called it again, which now finds
* the variable.
tries = 0
DO P
? 'tries', tries
PROCEDURE P
tries = tries + 1
IF tries = 1
  x = 1 / 0
ENDIF
RETURN
