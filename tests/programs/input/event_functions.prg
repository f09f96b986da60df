* Each event step of the --keys script and what the event functions report
* of it: one line per event, in the order the script gives them.
SET EVENTMASK TO 127
? "before any event:", EVENT(), LASTKEY(), MROW(), MCOL(), MOUSE()
DO WHILE .T.
  k = CHKEVENT()
  IF k = -1
    EXIT
  ENDIF
  DO CASE
  CASE k = 1
    ? "key:", k, LASTKEY()
  CASE k = 2
    ? "menu:", k, HMENU(), VMENU()
  CASE k = 5
    ? "close request:", k
  CASE k = 6
    ? "button:", k, "[" + BUTTON() + "]"
  CASE k = 7
    ? "scroll:", k, VMENU(), MROW()
  CASE k = 10
    ? "click:", k, MROW(), MCOL(), MOUSE()
  CASE k = 12
    ? "move:", k, MROW(), MCOL()
  CASE k = 13
    ? "size:", k, MROW(), MCOL()
  OTHERWISE
    ? "other:", k
  ENDCASE
ENDDO
? "after the last:", EVENT(), "mouse up:", MOUSE()
* Key events count; Shift+Tab's code is kept as a 16-bit Integer.
KEYBOARD "z"
? "stuffed key:", CHKEVENT(), LASTKEY()
