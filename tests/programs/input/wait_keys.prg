* WAIT TO stores the key's character; a key beyond the character codes
* (F1, Shift+Tab) and a click or menu choice store a blank. LASTKEY() keeps
* the key's whole code (Shift+Tab as a 16-bit Integer), 0 for the others.
DO WHILE .T.
  WAIT "" TO k
  ?? LASTKEY(), "[" + k + "]", ASC(k), LEN(k)
  IF k = "q"
    EXIT
  ENDIF
ENDDO
WAIT TO k
?? "WAIT without a prompt", LASTKEY()
