* INPUT stores the value the typed text looks like: nothing typed is 0; a
* single T, Y, F or N a Logical; a date a Date; a text with a letter the
* text; anything else a Numeric with the decimals typed.
DO WHILE .T.
  INPUT "> " TO x
  ?? " gives", x, TYPE("x")
  IF TYPE("x") = "C"
    IF x = "end"
      EXIT
    ENDIF
  ENDIF
ENDDO
?
INPUT TO y
?? " no prompt:", y
