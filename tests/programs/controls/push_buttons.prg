* Push buttons: every press of the script reaches the window's first
* button with its text and becomes event 6 with that text; a disabled
* button cannot be pressed; enabling and removal act on the first of two
* buttons with the same text. The screen dumps list the buttons, their
* identifiers (the window's object counter), geometry and state.
SET EVENTMASK TO 127
CLEAR
@ 1, 1 TO 3, 20
@ 2, 5 PUSHBUTTON "Save"
@ 4, 5 PUSHBUTTON "Quit"
@ 6, 5 PUSHBUTTON "Twin"
@ 8, 5 PUSHBUTTON "Twin"
SET PUSHBUTTON "Twin" OFF
x = INKEY(0)
DO WHILE .T.
  k = CHKEVENT()
  IF k = 1
    ? "key:", LASTKEY()
    EXIT
  ENDIF
  IF k = 6
    ? "button:", k, "[" + BUTTON() + "]"
  ELSE
    ? "other:", k
  ENDIF
ENDDO
* The first Twin goes; the second, still enabled, takes presses.
RELEASE PUSHBUTTON "Twin"
SET PUSHBUTTON "Save" OFF
SET PUSHBUTTON "Quit" OFF
SET PUSHBUTTON "Quit" ON
DO WHILE .T.
  k = CHKEVENT()
  IF k = -1
    EXIT
  ENDIF
  ? "then:", k, "[" + BUTTON() + "]"
ENDDO
* CLEAR takes every button away and the counter starts again.
CLEAR
@ 3, 3 PUSHBUTTON "Again"
