* A menu command is told from a control's by where it comes from: menu
* identifiers of 1200 and more (menu 12 and beyond) are menu choices, not
* bound controls, and a push button beside them still reports its press.
SET EVENTMASK TO 127
CLEAR
@ 2, 2 PUSHBUTTON "OK"
DO WHILE .T.
  k = CHKEVENT()
  IF k = -1
    EXIT
  ENDIF
  IF k = 2
    ? "menu:", HMENU(), VMENU()
  ELSE
    ? "event:", k, "[" + BUTTON() + "]"
  ENDIF
ENDDO
