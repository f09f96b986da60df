* DO CASE chains: the first true CASE wins, OTHERWISE catches the rest.
FOR n = 0 TO 6
  DO CASE
  CASE n = 0
    ? n, "zero"
  CASE n < 3
    ? n, "small"
    DO CASE
    CASE n = 1
      ?? " one"
    OTHERWISE
      ?? " two"
    ENDCASE
  CASE n = 3 .OR. n = 4
    ? n, "middle"
  CASE n = 4
    ? n, "never reached"
  OTHERWISE
    ? n, "large"
  ENDCASE
NEXT
* A CASE chain without OTHERWISE and with no true CASE does nothing.
DO CASE
CASE .F.
  ? "no"
ENDCASE
? "done"
