* The keys of the entry line: typing, Backspace, Left and Right, Ins, Del,
* Ctrl+Y clearing to the end; Enter and Esc end it, and LASTKEY() and
* READKEY() report the key that did (READKEY() 256 more when something was
* typed, except for Esc). ACCEPT without a prompt writes no line break.
DO WHILE .T.
  ACCEPT "> " TO a
  ?? " [" + a + "]", LASTKEY(), READKEY()
  IF a = "end"
    EXIT
  ENDIF
ENDDO
?
?? "no line break:"
ACCEPT TO a
?? "[" + a + "]"
